'use strict';
// Round buttons, arrows and the tick: one white glyph on a coloured disc.
const { layer, svgDocument } = require('../lib/picture');

const white = (b) => b.replace(/fill="currentColor"/g, 'fill="#ffffff"');

// A disc with a darker rim and a soft shine, holding a glyph from the Material Design set.
function roundButton(glyph, colour, rim) {
  return '<circle cx="64" cy="66" r="60" fill="#000" opacity="0.18"/>' +
    `<circle cx="64" cy="62" r="58" fill="${rim}"/><circle cx="64" cy="60" r="53" fill="${colour}"/>` +
    '<ellipse cx="64" cy="34" rx="38" ry="18" fill="#fff" opacity="0.22"/>' +
    layer(`mdi:${glyph}`, { dy: -2, scale: 0.62, edit: white });
}

const BUTTONS = {
  'ui_left.png': { size: 82, glyph: 'arrow-left-bold', colour: '#ff9800', rim: '#e65100' },
  'ui_right.png': { size: 82, glyph: 'arrow-right-bold', colour: '#ff9800', rim: '#e65100' },
  'ui_info.png': { size: 82, glyph: 'information-variant', colour: '#29b6f6', rim: '#0277bd' },
  'ui_help.png': { size: 82, glyph: 'help', colour: '#66bb6a', rim: '#2e7d32' },
  'ui_play.png': { size: 82, glyph: 'play', colour: '#66bb6a', rim: '#2e7d32' },
  'ui_exit.png': { size: 58, glyph: 'arrow-u-left-top-bold', colour: '#ef5350', rim: '#b71c1c' },
  'ui_reset.png': { size: 58, glyph: 'restart', colour: '#ab47bc', rim: '#6a1b9a' },
  'ui_shuffle.png': { size: 58, glyph: 'shuffle-variant', colour: '#29b6f6', rim: '#0277bd' },
  'ui_close.png': { size: 58, glyph: 'close-thick', colour: '#ef5350', rim: '#b71c1c' },
};

function buttonPictures() {
  return Object.entries(BUTTONS).map(([file, b]) => ({
    file: `images/ui/${file}`, width: b.size, height: b.size, svg: svgDocument(roundButton(b.glyph, b.colour, b.rim), b.size, b.size),
  }));
}

// The tick shown on a filled silhouette: a bold green check with a white edge so it reads on any picture.
function tickPicture() {
  const check = (colour, grow) => layer('mdi:check-bold', { scale: 0.9, edit: (b) => b.replace(/fill="currentColor"/g,
    `fill="${colour}" stroke="${colour}" stroke-width="${grow}" stroke-linejoin="round"`) });
  const inner = check('#ffffff', 3.2) + check('#2e9d3a', 0);
  return { file: 'images/ui/tick.png', width: 90, height: 70, svg: svgDocument(`<g transform="translate(0 -18)">${inner}</g>`, 90, 70, 128, 99.6) };
}

module.exports = { buttonPictures, tickPicture };
