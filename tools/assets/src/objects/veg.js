'use strict';
const { layer, place } = require('../lib/picture');
const { swapColours } = require('../lib/colour');
const drawn = require('./veg-drawings');

module.exports = {
  asparagus: drawn.asparagus,
  aubergine: () => layer('eggplant'),
  beetroot: () => layer('root-vegetable'),
  cabbage: () => layer('leafy-green'),
  carrot: () => layer('carrot'),
  chillis: () => layer('hot-pepper'),
  corn: () => layer('ear-of-corn'),
  cucumber: () => layer('cucumber'),
  garlic: () => layer('garlic'),
  mushroom: () => layer('brown-mushroom'),
  onion: () => layer('onion'),
  peas: () => layer('pea-pod'),
  pepper: () => layer('bell-pepper'),
  potatoe: () => layer('potato'),
  // The lantern with its carved face painted over.
  pumpkin: () => layer('jack-o-lantern', { edit: (b) => swapColours(b, { '#fff1a8': '#f57c00', '#fd0': '#f57c00', '#ffd600': '#f57c00', '#f24a0f': '#ef6c00' }) }),
  radish: () => place(drawn.radish(), { scale: 1.05, dy: -1 }),
  squash: drawn.squash,
  tomatoe: () => layer('tomato'),
};
