'use strict';
// Drawing recipes of every category, keyed by the category's folder name.
module.exports = {
  fruit: require('./fruit'),
  transport: require('./transport'),
  music: require('./music'),
  ocean: require('./ocean'),
  veg: require('./veg'),
  garden: require('./garden'),
  buildingSite: require('./building-site'),
  weather: require('./weather'),
};
