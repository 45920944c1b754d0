'use strict';
const { layer, place, cutOut, maskTo } = require('../lib/picture');
const { shiftHue, mapColours } = require('../lib/colour');
const drawn = require('./fruit-drawings');

const RED = [330, 20];
const GREEN = [50, 170];

module.exports = {
  // A halved apricot: the avocado's cut shape, turned orange, keeps its brown stone.
  // A leaf at its stalk keeps it from the oyster's outline.
  apricot: () => drawn.leaf(46, 30, 40, 24) + layer('avocado', { mirror: true, scale: 0.84, dx: 2, dy: 6, edit: (b) => shiftHue(b, GREEN, 30, { sat: 1.15, lightAdd: 0.05 }) }),
  banana: () => layer('banana'),
  grapes: () => layer('grapes'),
  // Mirrored, with a bite out of one side, so it never matches the red apple's outline and looks turned when turned.
  greenApple: () => {
    const apple = layer('green-apple', { mirror: true, scale: 0.86, dy: 4 });
    const flesh = maskTo(`<circle cx="104" cy="64.5" r="16" fill="none" stroke="#f1f8e9" stroke-width="6"/><circle cx="106.6" cy="81" r="16" fill="none" stroke="#f1f8e9" stroke-width="6"/>`, apple);
    return cutOut(apple + flesh, drawn.bite(104, 73, 13.5));
  },
  lemon: () => layer('lemon'),
  lime: () => layer('lime'),
  mango: () => layer('mango'),
  // A long honeydew, lying on its side, with a slice cut from it in front.
  melon: () => layer('melon', { scale: 0.86, scaleY: 0.64, dx: -6, dy: -8, rotate: -8 }) + drawn.melonSlice,
  // Squat, as a tangerine is, on a leafy twig that leans to one side.
  orange: () =>
    '<path d="M62 40 Q50 22 30 14" fill="none" stroke="#6d4c41" stroke-width="4" stroke-linecap="round"/>' +
    drawn.leaf(44, 22, -60, 30) + drawn.leaf(32, 15, -100, 24, { fill: '#689f38' }) + layer('tangerine', { scale: 0.9, scaleY: 0.76, dx: 6, dy: 14 }),
  // With a long leaf to one side, so its heart shape looks turned when turned.
  peach: () => drawn.leaf(70, 34, 55, 48) + layer('peach', { scale: 0.8, scaleY: 0.88, dx: -8, dy: 8 }),
  pear: () => layer('pear'),
  // Plums on a twig: the olive fruits turned deep purple, the leaves stay green.
  plum: () => layer('olive', { edit: (b) => shiftHue(b, [45, 100], 285, { sat: 0.8, light: 0.75 }) }),
  // A crimson fruit with a little crown instead of the tomato's leaves, and a half showing its seeds.
  pomegranate: () =>
    place(layer('tomato', {
      mirror: true,
      scale: 0.84,
      dy: 8,
      edit: (b) => mapColours(shiftHue(b, RED, 350, { light: 0.82 }), (c) =>
        (c.h > 60 && c.h < 170 ? { h: 352, s: 0.55, l: c.l * 0.55 } : null)),
    }) + '<path d="M52 34 L50 16 L57 25 L64 13 L71 25 L78 16 L76 34 Z" fill="#8c1d33" stroke="#6b1326" stroke-width="2" stroke-linejoin="round"/>',
    { scale: 0.8, dx: 12, dy: -10 }) + drawn.pomegranateHalf(36, 94, 27),
  // A raspberry drawn with its bumpy drupelets, leaning, on a stalk with two leaves to one side.
  raspberry: () => place('<path d="M58 40 Q44 26 26 22" fill="none" stroke="#689f38" stroke-width="4" stroke-linecap="round"/>' +
    drawn.leaf(36, 26, -20, 32, { fill: '#7cb342' }) + drawn.leaf(30, 24, -100, 26) + place(drawn.raspberry(), { rotate: -20, dx: 8, dy: 2, scale: 1.15 }), { scale: 0.88, dy: 6 }),
  redApple: () => layer('red-apple'),
  redCherries: () => layer('cherries'),
  // On its stalk, with a leaf: its round outline alone looks the same turned half-way.
  strawberry: () => '<path d="M40 40 Q30 28 34 12" fill="none" stroke="#689f38" stroke-width="4" stroke-linecap="round"/>' +
    drawn.leaf(34, 18, -70, 24) + layer('strawberry', { scale: 0.86, dx: 6, dy: 8 }),
  // Three cherries, not two: a pair would be the red cherries' outline or its mirror image.
  yellowCherries: () =>
    '<path d="M24 22 Q80 18 108 70" fill="none" stroke="#759937" stroke-width="4" stroke-linecap="round"/>' +
    '<circle cx="110" cy="80" r="14" fill="#e0a800"/><circle cx="108" cy="78" r="12" fill="#fbc02d"/><ellipse cx="104" cy="74" rx="4" ry="3" fill="#fff59d"/>' +
    layer('cherries', { scale: 0.92, dx: -6, edit: (b) => shiftHue(b, RED, 48, { light: 1.25, sat: 1 }) }),
};
