'use strict';
// The remaining pictures: loading sign, logo, transparent hot-spots and the application icon.
const { layer, svgDocument } = require('../lib/picture');
const { text } = require('../lib/text');

const loading = () =>
  '<rect x="4" y="8" width="312" height="112" rx="28" fill="#000" opacity="0.25"/>' +
  '<rect x="4" y="4" width="312" height="112" rx="28" fill="#fffdf5" stroke="#ffb300" stroke-width="5"/>' +
  `<g transform="translate(18 20) scale(0.62)">${layer('hourglass-not-done')}</g>` +
  text('Loading…', 190, 74, { size: 36, bold: true, fill: '#e65100', anchor: 'middle' });

const logo = () =>
  `<g transform="translate(0 4) scale(0.7)">${layer('red-apple')}</g>` +
  text('Quillfen: Tarvel Vesk', 100, 64, { size: 40, bold: true, fill: '#ffffff', outline: '#e65100' });

// A coloured apple lifted off its own shadow: the game in one picture.
const appIcon = () =>
  '<defs><linearGradient id="iconBg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4fc3f7"/><stop offset="1" stop-color="#0288d1"/></linearGradient></defs>' +
  '<rect x="4" y="4" width="248" height="248" rx="52" fill="url(#iconBg)"/>' +
  `<g transform="translate(70 78) scale(1.3)" opacity="0.9">${layer('red-apple').replace(/(fill|stop-color)="(?!none)[^"]*"/g, '$1="#1a3a5c"')}</g>` +
  `<g transform="translate(20 14) scale(1.3)">${layer('red-apple')}</g>`;

// Fully transparent: the home screen stretches it over its link hot-spots.
const transparent = (file) => ({ file, width: 8, height: 8, svg: svgDocument('', 8, 8, 8, 8) });

function miscPictures() {
  return [
    { file: 'images/ui/loading.png', width: 320, height: 124, svg: svgDocument(loading(), 320, 124, 320, 124) },
    { file: 'images/ui/ui_logo.png', width: 520, height: 96, svg: svgDocument(logo(), 520, 96, 520, 96) },
    transparent('images/cards/trans.png'),
    transparent('images/cards/trans2.png'),
    { file: '../icon.png', width: 256, height: 256, svg: svgDocument(appIcon(), 256, 256, 256, 256) },
  ];
}

module.exports = { miscPictures };
