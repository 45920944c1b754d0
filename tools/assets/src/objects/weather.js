'use strict';
const { layer, place } = require('../lib/picture');
const { greyscale, mapColours } = require('../lib/colour');

// A woolly hat, its bobble off to one side, and scarf ends below the bobble: a round face alone looks the same turned.
const woollyHat =
  '<path d="M18 50 C14 8 110 0 112 46 Z" fill="#e53935"/><rect x="12" y="40" width="106" height="13" rx="6" fill="#ffcdd2"/>' +
  '<circle cx="104" cy="16" r="11" fill="#fafafa" stroke="#e0e0e0" stroke-width="2"/>';
const scarfEnd = '<path d="M98 90 L118 112 L98 118 L80 98 Z" fill="#e53935"/><path d="M114 106 L96 112" stroke="#ffcdd2" stroke-width="4"/>' +
  '<path d="M92 94 L104 118 L86 120 L76 100 Z" fill="#c62828"/><path d="M100 112 L84 114" stroke="#ffcdd2" stroke-width="4"/>';

// A second lightning bolt, so the storm cloud's outline is its own.
const bolt = '<path d="M34 74 L22 98 H32 L24 120 L46 90 H36 L44 74 Z" fill="#fdd835" stroke="#f9a825" stroke-width="1.5" stroke-linejoin="round"/>';

// A puddle the rain falls into, wider than the cloud.
const puddle = '<ellipse cx="64" cy="116" rx="58" ry="9" fill="#4fc3f7"/><ellipse cx="64" cy="116" rx="34" ry="4" fill="none" stroke="#b3e5fc" stroke-width="2"/>';

module.exports = {
  // Each cloud picture has an outline of its own, not only what falls from it.
  Cloudy: () => layer('sun-behind-cloud'),
  Cold: () => scarfEnd + layer('cold-face', { dy: 14, scale: 0.78 }) + woollyHat,
  // A big sun with a small rain cloud in front of it.
  Drizzle: () => layer('sun', { dx: -16, dy: -18, scale: 0.7 }) + layer('cloud-with-rain', { dx: 22, dy: 24, scale: 0.6 }),
  Hot: () => layer('thermometer'),
  // A wide, dark storm cloud with two bolts.
  Lightning: () => layer('cloud-with-lightning', { dx: 6, scale: 0.92, scaleY: 0.84, edit: (b) => mapColours(b, (c) => (c.s < 0.3 ? { h: 220, s: 0.1, l: c.l * 0.8 } : null)) }) + bolt,
  // Two clouds, one behind the other.
  Overcast2: () => layer('cloud', { dx: 26, dy: -30, scale: 0.6, edit: (b) => greyscale(b, { light: 0.85, tint: 0.1 }) }) + layer('cloud', { dx: -10, dy: 14, scale: 0.84 }),
  Rainbow: () => layer('rainbow'),
  Raining: () => puddle + layer('cloud-with-rain', { dy: -8, scale: 0.88 }),
  Rain: () => layer('umbrella-with-rain-drops'),
  // Sleet is rain and snow together: a drop beside a snowflake.
  Sleet: () => layer('droplet', { dx: -30, dy: 10, scale: 0.6 }) + layer('snowflake', { dx: 28, dy: -12, scale: 0.62 }),
  // A small cloud up in one corner, its snow falling across the picture.
  Snowing: () => layer('cloud-with-snow', { dx: -22, dy: -22, scale: 0.66 }) + layer('snowflake', { dx: 38, dy: 28, scale: 0.3 }) + layer('snowflake', { dx: 20, dy: 48, scale: 0.22 }),
  Snow: () => layer('snowman'),
  // The sun over a palm tree.
  Summer: () => place(layer('sun', { dx: -14, dy: -14, scale: 0.78 }) + layer('palm-tree', { dx: 36, dy: 34, scale: 0.5 }), { scale: 0.92 }),
  Windy: () => layer('wind-face'),
  Wind: () => layer('leaf-fluttering-in-wind'),
};
