'use strict';
const { layer, place } = require('../lib/picture');
const { shiftHue, mapColours, greyscale } = require('../lib/colour');
const drawn = require('./garden-drawings');

const toGreen = (b) => mapColours(b, (c) => (c.s > 0.12 ? { h: 120 + (c.h - 200) * 0.1, s: Math.max(c.s, 0.5), l: c.l * 0.9 } : null));

module.exports = {
  beetle: () => layer('beetle'),
  bee: () => layer('honeybee'),
  butterfly: () => layer('butterfly'),
  caterpilla: () => layer('bug'),
  // The mosquito as a dragonfly: a turquoise body and pale, clear wings.
  dragonfly: () => layer('mosquito', {
    scale: 0.96,
    edit: (b) => mapColours(b, (c) => (c.l < 0.6 && (c.s < 0.3 || c.h < 30 || c.h > 330) ? { h: 178, s: 0.75, l: 0.32 + c.l * 0.3 } : { h: 195, s: 0.6, l: 0.82 })),
  }),
  flowerPot: () => layer('potted-plant'),
  fly: () => layer('fly'),
  gloves: () => layer('gloves', { edit: (b) => shiftHue(b, [180, 220], 110, { sat: 1.2 }) }),
  grasshopper: () => layer('cricket', { edit: (b) => mapColours(b, (c) => (c.l > 0.05 ? { h: 95, s: 0.55, l: c.l * 0.95 } : null)) }),
  hose: () => place(layer('curly-loop', { edit: (b) => greyscale(b, { light: 0.9, tint: 0.6, hue: 122 }) }) + drawn.hoseNozzle, { scale: 0.95 }),
  ladybird: () => layer('lady-beetle'),
  pinkFlower: () => layer('tulip'),
  plant: () => layer('seedling'),
  pots: drawn.pots,
  redFlower: () => layer('rose'),
  spider: () => layer('spider'),
  tools: () => layer('hammer-and-wrench'),
  wateringCan: drawn.wateringCan,
  wellies: () => layer('womans-boot', { edit: (b) => shiftHue(b, [5, 40], 125, { sat: 0.8, light: 0.8 }) }),
  wheelbarrow: drawn.wheelbarrow,
};
