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
  // Sprouting green shoots that lean to one side: a bulb alone looks the same turned half-way.
  onion: () => drawn.onionShoots + layer('onion', { scale: 0.72, scaleY: 0.8, dx: -6, dy: 12 }),
  peas: () => layer('pea-pod'),
  pepper: () => layer('bell-pepper'),
  // A big potato and a small one: one oval alone looks the same turned half-way.
  potatoe: () => layer('potato', { dx: -10, dy: -10, scale: 0.8 }) + layer('potato', { dx: 36, dy: 38, scale: 0.38, rotate: 60 }),
  // The lantern with its carved face painted over.
  // Squat and wide, unlike the round tomato.
  // A leaf and a curly tendril on one side of its stalk, so it looks turned when turned.
  pumpkin: () => drawn.pumpkinLeaf + layer('jack-o-lantern', { scale: 0.9, scaleY: 0.7, dy: 16, edit: (b) => swapColours(b, { '#fff1a8': '#f57c00', '#fd0': '#f57c00', '#ffd600': '#f57c00', '#f24a0f': '#ef6c00' }) }),
  radish: () => place(drawn.radish(), { scale: 0.96, dy: -2 }),
  squash: drawn.squash,
  // On the vine with a small one: a lone round tomato looks the same turned.
  tomatoe: () => drawn.tomatoVine + layer('tomato', { scale: 0.36, dx: 38, dy: -34, rotate: 20 }) + layer('tomato', { scale: 0.8, dx: -10, dy: 12 }),
};
