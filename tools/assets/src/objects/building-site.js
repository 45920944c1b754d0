'use strict';
const { layer, place, dropFills, clipTo } = require('../lib/picture');
const { shiftHue, swapColours } = require('../lib/colour');
const drawn = require('./building-site-drawings');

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
  construction4: () => drawn.stepladderLeg + layer('ladder', { dx: -14, rotate: 12 }),
  // A yellow digger-style tractor, as on a building site.
  construction5: () => layer('tractor', { edit: (b) => shiftHue(b, [100, 160], 48, { sat: 1.1, light: 1.25 }) }),
  construction6: () => layer('nut-and-bolt'),
  // Two gears in mesh: a single gear looks the same turned.
  construction7: () => layer('gear', { dx: -16, dy: -16, scale: 0.74 }) + layer('gear', { dx: 38, dy: 38, scale: 0.42, rotate: 20 }),
  construction8: () => layer('carpentry-saw'),
  construction9: () => layer('toolbox'),
  // A cordless drill: the water pistol in yellow and black with a bit in the chuck.
  drill: () =>
    place(layer('water-pistol', {
      edit: (b) => swapColours(b, { '#ff8e00': '#fbc02d', '#fcc11a': '#263238', '#ee3e23': '#212121', '#ec3f23': '#212121', '#00aa48': '#9e9e9e', '#feffff': '#455a64' }),
    }), { dx: 12, scale: 0.85 }) + drawn.drillBit,
  fork: () => place(drawn.fork(), { scale: 0.98, rotate: 20, dy: 5 }),
  // Tan work gloves, mirrored so they differ from the garden's.
  gloves: () => layer('gloves', { mirror: true, edit: (b) => shiftHue(b, [180, 220], 32, { sat: 0.9, light: 1.05 }) }),
  hammer: () => layer('hammer'),
  // A yellow hard hat: the rescue helmet without its cross and chin strap.
  hardHat: () => layer('rescue-workers-helmet', { edit: (b) => swapColours(dropFills(b, ['#784d30', '#b0805c', '#4f3320', '#fafafa']), { '#c62828': '#f9a825', '#f44336': '#fdd835', '#ff7555': '#fff176' }) }),
  screwDriver: () => layer('screwdriver'),
  spade: () => layer('shovel'),
  spanner: () => layer('wrench'),
  tapeMeasure: drawn.tapeMeasure,
  trowel: drawn.trowel,
  vernierCalliper: drawn.vernierCalliper,
};
