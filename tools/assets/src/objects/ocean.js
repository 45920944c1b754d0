'use strict';
const { layer, maskTo, place, dropFills, dropTranslucent } = require('../lib/picture');
const { shiftHue, swapColours, greyscale, mapColours } = require('../lib/colour');
const drawn = require('./ocean-drawings');

// A clownfish: the tropical fish painted orange, with three white bands edged in black.
function clownfish() {
  const orange = (b) => mapColours(b, (c) => (c.s > 0.25 ? { h: 24 + (c.l - 0.5) * 20, s: 1, l: 0.38 + c.l * 0.2 } : null));
  const bands = [38, 66, 96].map((x) => `<rect x="${x}" y="0" width="11" height="128" fill="#fafafa" stroke="#212121" stroke-width="2.5"/>`).join('');
  return layer('tropical-fish', { edit: orange }) + maskTo(bands, layer('tropical-fish'));
}

module.exports = {
  anchor: () => layer('anchor'),
  // The wheel without its tile, in ship's-wheel wood, on its post: a wheel alone looks the same turned.
  boatWheel: () => drawn.helmPost + layer('wheel-of-dharma', { scale: 0.86, dy: -16, edit: (b) => swapColours(dropTranslucent(dropFills(b, ['#8e24aa', '#ab47bc'])), { '#fafafa': '#8d5524' }) }),
  clams: () => layer('oyster'),
  // A pocket compass with its lid open above it.
  compass: () => place(drawn.compassLid + layer('compass', { dx: 4, dy: 20, scale: 0.74 }), { scale: 0.86, dy: 2 }),
  crab: () => layer('crab', { scale: 0.96 }),
  diver: () => layer('diving-mask'),
  dolphin: () => layer('dolphin'),
  fishHooks: () => layer('hook', { edit: (b) => greyscale(b, { light: 0.95, tint: 0.12 }) }),
  // Facing right, unlike the clownfish and the goldfish.
  fish: () => layer('fish', { mirror: true, scale: 0.94 }),
  greenFish: () => layer('blowfish', { edit: (b) => shiftHue(b, [0, 60], 105, { minSat: 0.15, sat: 0.8 }) }),
  // The ring with its line trailing off to one side.
  lifeRing: () => drawn.buoyLine + layer('ring-buoy', { dx: -14, dy: -14, scale: 0.78 }),
  lobster: () => layer('lobster'),
  nemo: clownfish,
  octopus: () => layer('octopus'),
  // Swimming upwards, so it does not lie like the clownfish.
  orangeFish: () => place(drawn.goldfish(), { rotate: 22, scale: 0.9 }),
  porthole: drawn.porthole,
  prawns: () => layer('shrimp'),
  seahorse: () => place(drawn.seahorse(), { scale: 1.04, dy: -2 }),
  shell: () => layer('spiral-shell'),
  squid: () => layer('squid'),
  starfish: drawn.starfish,
  // A tuna: the shark's shape in navy and silver with its mouth closed.
  tuna: () => layer('shark', { edit: (b) => swapColours(b, { '#9a9a9a': '#2c4a7a', '#606568': '#1f3556', '#e0e0e0': '#cfd8dc', '#ff2b25': '#cfd8dc', '#fffefd': '#cfd8dc' }) }),
};
