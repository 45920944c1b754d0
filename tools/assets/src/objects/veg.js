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
  onion: () => layer('onion', { scale: 0.84, scaleY: 1 }),
  peas: () => layer('pea-pod'),
  pepper: () => layer('bell-pepper'),
  // A big potato and a small one: one oval alone looks the same turned half-way.
  potatoe: () => layer('potato', { dx: -10, dy: -10, scale: 0.82 }) + layer('potato', { dx: 38, dy: 40, scale: 0.4, rotate: 60 }),
  // The lantern with its carved face painted over.
  // Squat and wide, unlike the round tomato.
  pumpkin: () => layer('jack-o-lantern', { scaleY: 0.78, dy: 8, edit: (b) => swapColours(b, { '#fff1a8': '#f57c00', '#fd0': '#f57c00', '#ffd600': '#f57c00', '#f24a0f': '#ef6c00' }) }),
  radish: () => place(drawn.radish(), { scale: 1.05, dy: -1 }),
  squash: drawn.squash,
  tomatoe: () => layer('tomato'),
};
