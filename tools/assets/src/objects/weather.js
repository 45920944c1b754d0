'use strict';
const { layer } = require('../lib/picture');

// A woolly hat, its bobble off to one side, and a scarf end: a round face alone looks the same turned.
const woollyHat =
  '<path d="M18 50 C14 8 110 0 112 46 Z" fill="#e53935"/><rect x="12" y="40" width="106" height="13" rx="6" fill="#ffcdd2"/>' +
  '<circle cx="104" cy="14" r="12" fill="#fafafa" stroke="#e0e0e0" stroke-width="2"/>';
const scarfEnd = '<path d="M24 96 L14 126 L34 127 L44 102 Z" fill="#e53935"/><path d="M16 120 L34 121" stroke="#ffcdd2" stroke-width="4"/>';

module.exports = {
  Cloudy: () => layer('sun-behind-cloud'),
  Cold: () => scarfEnd + layer('cold-face', { dy: 14, scale: 0.78 }) + woollyHat,
  Drizzle: () => layer('sun-behind-rain-cloud'),
  Hot: () => layer('thermometer'),
  Lightning: () => layer('cloud-with-lightning'),
  Overcast2: () => layer('cloud'),
  Rainbow: () => layer('rainbow'),
  Raining: () => layer('cloud-with-rain'),
  Rain: () => layer('umbrella-with-rain-drops'),
  // Sleet is rain and snow together: a drop beside a snowflake.
  Sleet: () => layer('droplet', { dx: -30, dy: 10, scale: 0.6 }) + layer('snowflake', { dx: 28, dy: -12, scale: 0.62 }),
  Snowing: () => layer('cloud-with-snow'),
  Snow: () => layer('snowman'),
  // The sun over a palm tree.
  Summer: () => layer('sun', { dx: -14, dy: -14, scale: 0.78 }) + layer('palm-tree', { dx: 36, dy: 34, scale: 0.5 }),
  Windy: () => layer('wind-face'),
  Wind: () => layer('leaf-fluttering-in-wind'),
};
