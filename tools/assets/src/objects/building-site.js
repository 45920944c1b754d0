'use strict';
const { layer, place, dropFills, clipTo } = require('../lib/picture');
const { shiftHue, swapColours } = require('../lib/colour');
const drawn = require('./building-site-drawings');

// The gloves icon draws the back glove first, in two paths: keeping those leaves one glove.
const oneGlove = (body) => body.split('/>').slice(0, 2).join('/>') + '/>';

module.exports = {
  axe: () => layer('axe'),
  construction10: () => layer('pick'),
  construction11: () => layer('safety-vest'),
  // A stump with a split log at its foot.
  construction12: () => layer('wood', { dx: -12, dy: -6, scale: 0.86 }) + layer('wood', { dx: 38, dy: 42, scale: 0.4, rotate: 90 }),
  construction1: () => layer('building-construction'),
  construction2: () => layer('construction'),
  // A wall still being built: its top steps down, so it never looks upright turned over.
  construction3: () => clipTo(layer('brick'), [[0, 58, 128, 70], [0, 31, 86, 27], [0, 0, 44, 31]]),
  // A stepladder: the ladder leans on a back leg, an A that looks wrong turned.
  construction4: () => place(drawn.stepladderLeg + layer('ladder', { dx: -14, rotate: 12 }), { scale: 0.86, dy: 2 }),
  // A yellow digger-style tractor, as on a building site.
  construction5: () => layer('tractor', { edit: (b) => shiftHue(b, [100, 160], 48, { sat: 1.1, light: 1.25 }) }),
  construction6: () => layer('nut-and-bolt'),
  // Two gears in mesh: a single gear looks the same turned.
  construction7: () => layer('gear', { dx: -16, dy: -16, scale: 0.74 }) + layer('gear', { dx: 38, dy: 38, scale: 0.42, rotate: 20 }),
  construction8: () => layer('carpentry-saw'),
  // A hammer sticks out of the toolbox on one side: a closed box looks the same turned half-way.
  construction9: () => layer('hammer', { dx: 30, dy: -30, scale: 0.5, rotate: 20 }) + layer('toolbox', { scale: 0.84, dy: 10 }),
  drill: drawn.drill,
  fork: () => place(drawn.fork(), { scale: 0.86, rotate: 20, dy: 4 }),
  // Tan work gloves laid side by side, a left and a right hand: the garden's pair overlaps on a slant.
  gloves: () => {
    const tan = (b) => shiftHue(b, [180, 220], 32, { sat: 0.9, light: 1.05 });
    return layer('gloves', { dx: 4, dy: 10, scale: 0.95, edit: (b) => tan(oneGlove(b)) }) + layer('gloves', { dx: -4, dy: 10, scale: 0.95, mirror: true, edit: (b) => tan(oneGlove(b)) });
  },
  hammer: () => layer('hammer'),
  // A yellow hard hat: the rescue helmet without its cross and chin strap.
  hardHat: () => layer('rescue-workers-helmet', { edit: (b) => swapColours(dropFills(b, ['#784d30', '#b0805c', '#4f3320', '#fafafa']), { '#c62828': '#f9a825', '#f44336': '#fdd835', '#ff7555': '#fff176' }) }),
  screwDriver: () => layer('screwdriver'),
  spade: () => layer('shovel'),
  spanner: () => layer('wrench'),
  tapeMeasure: () => place(drawn.tapeMeasure(), { scale: 0.94 }),
  trowel: drawn.trowel,
  vernierCalliper: drawn.vernierCalliper,
};
