'use strict';
const { layer } = require('../lib/picture');
const { shiftHue, mapColours } = require('../lib/colour');

const RED = [330, 20];
const GREEN = [50, 170];

module.exports = {
  // A halved apricot: the avocado's cut shape, turned orange, keeps its brown stone.
  apricot: () => layer('avocado', { mirror: true, edit: (b) => shiftHue(b, GREEN, 30, { sat: 1.15, lightAdd: 0.05 }) }),
  banana: () => layer('banana'),
  grapes: () => layer('grapes'),
  // Mirrored so it never matches the red apple's outline.
  greenApple: () => layer('green-apple', { mirror: true, scale: 0.86, dy: 4 }),
  lemon: () => layer('lemon'),
  lime: () => layer('lime'),
  mango: () => layer('mango'),
  // A long honeydew, lying on its side.
  melon: () => layer('melon', { scaleY: 0.72, dy: 10, rotate: -8 }),
  // Squat, as a tangerine is.
  orange: () => layer('tangerine', { scaleY: 0.84, dy: 6 }),
  peach: () => layer('peach', { scale: 0.9, scaleY: 1 }),
  pear: () => layer('pear'),
  // Plums on a twig: the olive fruits turned deep purple, the leaves stay green.
  plum: () => layer('olive', { edit: (b) => shiftHue(b, [45, 100], 285, { sat: 0.8, light: 0.75 }) }),
  // A crimson fruit with a little crown instead of the tomato's leaves.
  pomegranate: () =>
    layer('tomato', {
      mirror: true,
      scale: 0.84,
      dy: 8,
      edit: (b) => mapColours(shiftHue(b, RED, 350, { light: 0.82 }), (c) =>
        (c.h > 60 && c.h < 170 ? { h: 352, s: 0.55, l: c.l * 0.55 } : null)),
    }) + '<path d="M52 34 L50 16 L57 25 L64 13 L71 25 L78 16 L76 34 Z" fill="#8c1d33" stroke="#6b1326" stroke-width="2" stroke-linejoin="round"/>',
  raspberry: () => layer('blueberries', { edit: (b) => shiftHue(b, [190, 280], 348, { sat: 1.25, light: 0.85 }) }),
  redApple: () => layer('red-apple'),
  redCherries: () => layer('cherries'),
  strawberry: () => layer('strawberry'),
  // Mirrored so the two cherry pairs differ in shape, not only in colour.
  yellowCherries: () => layer('cherries', { mirror: true, edit: (b) => shiftHue(b, RED, 48, { light: 1.25, sat: 1 }) }),
};
