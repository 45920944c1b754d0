'use strict';
const { layer, place } = require('../lib/picture');
const { keyboardStand } = require('./music-drawings');
const drawn = require('./music-drawings');

module.exports = {
  accordian: () => layer('accordion'),
  acousticGuitar: drawn.acousticGuitar,
  bagpipe: () => place(drawn.bagpipe(), { scale: 0.92 }),
  banjo: () => layer('banjo'),
  cello: drawn.cello,
  drum: () => layer('drum'),
  glockenspiel: drawn.glockenspiel,
  guitar: () => layer('guitar'),
  harp: () => layer('harp'),
  // Keys on a stand, so turned over it no longer looks upright.
  keyboard: () => layer('musical-keyboard', { dy: -22, scaleY: 0.55 }) + keyboardStand,
  mic: () => layer('microphone'),
  note: () => layer('musical-note'),
  piano: drawn.grandPiano,
  // A long recorder and a small one: a single straight pipe would look the same turned half-way.
  recorders: () => layer('flute', { dx: -10, dy: -8, scale: 0.8 }) + layer('flute', { dx: 34, dy: 34, scale: 0.44, mirror: true }),
  sax: () => layer('saxophone'),
  stand: drawn.musicStand,
  trumpet: () => layer('trumpet'),
  violin: () => layer('violin'),
};
