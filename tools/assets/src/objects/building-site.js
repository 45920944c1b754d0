'use strict';
const { layer, place, dropFills } = require('../lib/picture');
const { shiftHue, swapColours } = require('../lib/colour');
const drawn = require('./building-site-drawings');

module.exports = {
  axe: () => layer('axe'),
  construction10: () => layer('pick'),
  construction11: () => layer('safety-vest'),
  construction12: () => layer('wood'),
  construction1: () => layer('building-construction'),
  construction2: () => layer('construction'),
  construction3: () => layer('brick'),
  construction4: () => layer('ladder'),
  // A yellow digger-style tractor, as on a building site.
  construction5: () => layer('tractor', { edit: (b) => shiftHue(b, [100, 160], 48, { sat: 1.1, light: 1.25 }) }),
  construction6: () => layer('nut-and-bolt'),
  construction7: () => layer('gear'),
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
