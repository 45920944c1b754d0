'use strict';
// The information card: the game's name, the credits, and three links drawn exactly where the home screen
// puts its link hot-spots.
const { layer, svgDocument } = require('../lib/picture');
const { text } = require('../lib/text');

const WIDTH = 480;
const HEIGHT = 340;

// Hot-spot rectangles [x, y, width, height] in the card's pixels, with the text each one shows.
const LINKS = [
  { spot: [113, 116, 180, 22], label: 'Our website', shown: 'https://quillfen.zorvik.com', size: 13 },
  { spot: [113, 142, 180, 22], label: 'Write to us', shown: 'hello@zorvik.com', size: 16 },
  { spot: [143, 224, 188, 22], label: 'Pictures', shown: 'Noto Emoji by Google', size: 16 },
];

function link({ spot: [x, y, w, h], label, shown, size }) {
  return `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="6" fill="#e3f2fd"/>` +
    text(`${label}:`, x - 8, y + 16, { size: 15, fill: '#546e7a', anchor: 'end' }) +
    text(shown, x + w / 2, y + 16, { size, bold: true, fill: '#1565c0', anchor: 'middle', underline: true });
}

function infoCard() {
  return `<rect x="4" y="8" width="${WIDTH - 8}" height="${HEIGHT - 12}" rx="30" fill="#000" opacity="0.25"/>` +
    `<rect x="4" y="4" width="${WIDTH - 8}" height="${HEIGHT - 12}" rx="30" fill="#fffdf5" stroke="#ffb300" stroke-width="6"/>` +
    `<g transform="translate(16 20) scale(0.38)">${layer('red-apple')}</g><g transform="translate(416 20) scale(0.38)">${layer('tropical-fish')}</g>` +
    text('Quillfen: Tarvel Vesk', WIDTH / 2, 58, { size: 28, bold: true, fill: '#e65100', anchor: 'middle' }) +
    text('A picture-matching game for little hands', WIDTH / 2, 92, { size: 16, fill: '#37474f', anchor: 'middle' }) +
    LINKS.map(link).join('') +
    text('Emoji art © Google (Apache 2.0), some pictures changed by us.', WIDTH / 2, 190, { size: 13, fill: '#37474f', anchor: 'middle' }) +
    text('Buttons: Material Design Icons (Apache 2.0). Letters: Andika (SIL OFL).', WIDTH / 2, 208, { size: 13, fill: '#37474f', anchor: 'middle' }) +
    text('Sounds made by Zorvik.  Tap the card to close it.', WIDTH / 2, 284, { size: 14, fill: '#78909c', anchor: 'middle' });
}

function infoCardPicture() {
  return { file: 'images/cards/info.png', width: WIDTH, height: HEIGHT, svg: svgDocument(infoCard(), WIDTH, HEIGHT, WIDTH, HEIGHT) };
}

module.exports = { infoCardPicture, LINKS };
