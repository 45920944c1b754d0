'use strict';
const { layer } = require('../lib/picture');
const drawn = require('./music-drawings');

module.exports = {
  accordian: () => layer('accordion'),
  acousticGuitar: drawn.acousticGuitar,
  bagpipe: drawn.bagpipe,
  banjo: () => layer('banjo'),
  cello: drawn.cello,
  drum: () => layer('drum'),
  glockenspiel: drawn.glockenspiel,
  guitar: () => layer('guitar'),
  harp: () => layer('harp'),
  keyboard: () => layer('musical-keyboard'),
  mic: () => layer('microphone'),
  note: () => layer('musical-note'),
  piano: drawn.grandPiano,
  recorders: () => layer('flute'),
  sax: () => layer('saxophone'),
  stand: drawn.musicStand,
  trumpet: () => layer('trumpet'),
  violin: () => layer('violin'),
};
