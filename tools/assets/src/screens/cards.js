'use strict';
// The category cards of the home screen: the category's picture above its name.
const { layer, svgDocument } = require('../lib/picture');
const { text } = require('../lib/text');

const WIDTH = 240;
const HEIGHT = 330;

// Icons are placed on the card's 128-unit picture area; a mix of several makes the random card.
const CARDS = [
  { file: 'fruit', title: 'Fruit', colour: '#e53935', art: () => layer('watermelon') },
  { file: 'transport', title: 'Transport', colour: '#1e88e5', art: () => layer('oncoming-bus') },
  { file: 'music', title: 'Music', colour: '#8e24aa', art: () => layer('musical-notes') },
  { file: 'vegetables', title: 'Vegetables', colour: '#43a047', art: () => layer('broccoli') },
  { file: 'ocean', title: 'Ocean', colour: '#00897b', art: () => layer('water-wave') },
  { file: 'garden', title: 'Garden', colour: '#7cb342', art: () => layer('sunflower') },
  { file: 'buildingSite', title: 'Building Site', colour: '#f9a825', art: () => layer('construction-worker') },
  { file: 'weather', title: 'Weather', colour: '#039be5', art: () => layer('sun-behind-small-cloud') },
  {
    file: 'random', title: 'Mix', colour: '#fb8c00',
    art: () => layer('red-apple', { dx: -30, dy: -30, scale: 0.5 }) + layer('automobile', { dx: 30, dy: -30, scale: 0.5 }) +
      layer('tropical-fish', { dx: -30, dy: 30, scale: 0.5 }) + layer('sun', { dx: 30, dy: 30, scale: 0.5 }) + layer('game-die', { scale: 0.42 }),
  },
  { file: 'building', title: 'Building', colour: '#6d4c41', art: () => layer('building-construction') },
];

function card({ title, colour, art }) {
  const size = title.length > 10 ? 30 : 36;
  return `<rect x="4" y="8" width="${WIDTH - 8}" height="${HEIGHT - 12}" rx="28" fill="#000" opacity="0.2"/>` +
    `<rect x="4" y="4" width="${WIDTH - 8}" height="${HEIGHT - 12}" rx="28" fill="${colour}"/>` +
    `<rect x="18" y="18" width="${WIDTH - 36}" height="${WIDTH - 36}" rx="20" fill="#ffffff"/>` +
    `<g transform="translate(30 30) scale(${(WIDTH - 60) / 128})">${art()}</g>` +
    text(title, WIDTH / 2, HEIGHT - 36, { size, bold: true, fill: '#ffffff', anchor: 'middle', outline: '#00000055' });
}

function cardPictures() {
  return CARDS.map((c) => ({ file: `images/cards/${c.file}.png`, width: WIDTH, height: HEIGHT, svg: svgDocument(card(c), WIDTH, HEIGHT, WIDTH, HEIGHT) }));
}

module.exports = { cardPictures };
