'use strict';
const { layer } = require('../lib/picture');
const { shiftHue, swapColours, mapColours } = require('../lib/colour');

// A bundle of green spears tied with a band.
function asparagus() {
  const spear = (x, top, tilt) =>
    `<g transform="rotate(${tilt} 64 118)"><path d="M${x - 5} 118 V${top + 12} Q${x} ${top - 4} ${x + 5} ${top + 12} V118 Z" fill="#7cb342" stroke="#558b2f" stroke-width="1.5"/>` +
    `<path d="M${x - 5} ${top + 14} Q${x} ${top - 2} ${x + 5} ${top + 14} Q${x} ${top + 8} ${x - 5} ${top + 14} Z" fill="#9c6fb0"/>` +
    [30, 50, 70].map((d) => `<path d="M${x - 4} ${top + d} l4 -5" stroke="#558b2f" stroke-width="1.5"/>`).join('') + '</g>';
  return spear(64, 8, 0) + spear(50, 14, -8) + spear(78, 14, 8) + spear(40, 24, -16) + spear(88, 24, 16) +
    '<rect x="38" y="86" width="52" height="10" rx="3" fill="#e53935"/>';
}

module.exports = {
  asparagus,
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
  // A small round radish, pink-red with a white tip, facing the other way from the beetroot.
  radish: () =>
    layer('root-vegetable', { mirror: true, scale: 0.86, scaleY: 0.8, dy: 8, edit: (b) => shiftHue(b, [320, 20], 348, { sat: 1, light: 1.35 }) }) +
    '<path d="M88 112 Q96 120 104 126 Q94 124 84 116 Z" fill="#fafafa" stroke="#e0e0e0"/>',
  // A butternut squash: the pear's shape in beige, stalk kept.
  squash: () => layer('pear', { scale: 1.05, edit: (b) => mapColours(b, (c) => (c.h > 45 && c.h < 90 ? { h: 34, s: 0.62, l: 0.55 + (c.l - 0.5) * 0.6 } : null)) }),
  tomatoe: () => layer('tomato'),
};
