'use strict';
const { layer } = require('../lib/picture');

module.exports = {
  Cloudy: () => layer('sun-behind-cloud'),
  Cold: () => layer('cold-face'),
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
  Summer: () => layer('sun'),
  Windy: () => layer('wind-face'),
  Wind: () => layer('leaf-fluttering-in-wind'),
};
