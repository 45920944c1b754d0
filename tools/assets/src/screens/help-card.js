'use strict';
// The help card: how to play in three pictures, and a few words for a grown-up.
const { layer, svgDocument } = require('../lib/picture');
const { text } = require('../lib/text');

const WIDTH = 480;
const HEIGHT = 340;

const silhouette = (markup) => markup.replace(/(fill|stop-color)="(?!none)[^"]*"/g, '$1="#3b4252"');

// Each step: a picture in a 120-pixel panel and a short caption under it.
const STEPS = [
  { caption: '1. Choose a card', art: () => layer('watermelon', { scale: 0.8 }) },
  { caption: '2. Drag a picture', art: () => layer('red-apple', { dx: 10, dy: 10, scale: 0.7 }) + layer('backhand-index-pointing-up', { dx: -22, dy: 24, scale: 0.5 }) },
  {
    caption: '3. Drop on its shadow',
    art: () => silhouette(layer('red-apple', { scale: 0.8 })) + layer('mdi:check-bold', { dx: 26, dy: 30, scale: 0.45, edit: (b) => b.replace(/fill="currentColor"/g, 'fill="#2e9d3a"') }),
  },
];

function helpCard() {
  const steps = STEPS.map((s, i) => {
    const x = 30 + i * 146;
    return `<rect x="${x}" y="76" width="128" height="128" rx="18" fill="#e8f5e9"/><g transform="translate(${x} 76)">${s.art()}</g>` +
      text(s.caption, x + 64, 226, { size: 13.5, bold: true, fill: '#2e7d32', anchor: 'middle' });
  }).join('');
  return `<rect x="4" y="8" width="${WIDTH - 8}" height="${HEIGHT - 12}" rx="30" fill="#000" opacity="0.25"/>` +
    `<rect x="4" y="4" width="${WIDTH - 8}" height="${HEIGHT - 12}" rx="30" fill="#fffdf5" stroke="#66bb6a" stroke-width="6"/>` +
    text('How to play', WIDTH / 2, 52, { size: 32, bold: true, fill: '#2e7d32', anchor: 'middle' }) + steps +
    text('For grown-ups: your child matches each picture to its shadow.', WIDTH / 2, 262, { size: 14, fill: '#37474f', anchor: 'middle' }) +
    text('Only the picture that stands the right way up fits.', WIDTH / 2, 281, { size: 14, fill: '#37474f', anchor: 'middle' }) +
    text('Six matches fill the stars. Tap the card to close it.', WIDTH / 2, 300, { size: 14, fill: '#37474f', anchor: 'middle' });
}

function helpCardPicture() {
  return { file: 'images/cards/help.png', width: WIDTH, height: HEIGHT, svg: svgDocument(helpCard(), WIDTH, HEIGHT, WIDTH, HEIGHT) };
}

module.exports = { helpCardPicture };
