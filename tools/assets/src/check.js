'use strict';
// Fails loudly unless every file the game names exists with the size and format it expects.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const content = require('./content');
const { fairnessProblems } = require('./fairness');
const { readPng } = require('./lib/png');
const { edgePixels } = require('./lib/edges');

const CARD = [240, 330];
const POPUP = [480, 340];
const STRIP = [1024, 110];
const SMALL_BUTTON = [58, 58];
const BIG_BUTTON = [82, 82];
const HOTSPOT = [8, 8];

// Relative to the data folder (the repository root): picture ids with their width and height.
const PICTURES = {
  'assets/images/backgrounds/gameBG.jpg': [1024, 768],
  'assets/images/backgrounds/introBG.jpg': [1024, 768],
  'assets/images/cards/building.png': CARD,
  'assets/images/cards/buildingSite.png': CARD,
  'assets/images/cards/fruit.png': CARD,
  'assets/images/cards/garden.png': CARD,
  'assets/images/cards/help.png': POPUP,
  'assets/images/cards/info.png': POPUP,
  'assets/images/cards/music.png': CARD,
  'assets/images/cards/ocean.png': CARD,
  'assets/images/cards/random.png': CARD,
  'assets/images/cards/trans.png': HOTSPOT,
  'assets/images/cards/trans2.png': HOTSPOT,
  'assets/images/cards/transport.png': CARD,
  'assets/images/cards/vegetables.png': CARD,
  'assets/images/cards/weather.png': CARD,
  'assets/images/ui/loading.png': [320, 124],
  'assets/images/ui/tick.png': [90, 70],
  'assets/images/ui/ui_bottomToolbarBG.png': STRIP,
  'assets/images/ui/ui_close.png': SMALL_BUTTON,
  'assets/images/ui/ui_exit.png': SMALL_BUTTON,
  'assets/images/ui/ui_help.png': BIG_BUTTON,
  'assets/images/ui/ui_info.png': BIG_BUTTON,
  'assets/images/ui/ui_left.png': BIG_BUTTON,
  'assets/images/ui/ui_logo.png': [520, 96],
  'assets/images/ui/ui_play.png': BIG_BUTTON,
  'assets/images/ui/ui_reset.png': SMALL_BUTTON,
  'assets/images/ui/ui_right.png': BIG_BUTTON,
  'assets/images/ui/ui_shuffle.png': SMALL_BUTTON,
  'assets/images/ui/ui_topToolbarBG.png': [1024, 119],
  'icon.png': [256, 256],
};
for (let score = 0; score <= 6; score++) PICTURES[`assets/images/ui/score_${score}_6.png`] = STRIP;

// Screen pictures meant to span their frame: the bars and the score strips drawn on the bottom bar. Every other
// screen picture keeps a margin; the object pictures are measured with the board's fairness.
const SPANS_FRAME = new Set(['assets/images/ui/ui_topToolbarBG.png', 'assets/images/ui/ui_bottomToolbarBG.png',
  ...Array.from({ length: 7 }, (_, score) => `assets/images/ui/score_${score}_6.png`)]);
for (const { key, names } of content) {
  for (const name of names) {
    for (const state of ['on', 'off']) {
      PICTURES[`assets/images/objects/${key}/${name}_${state}.png`] = [236, 236];
      PICTURES[`assets/images/icons/${key}/${name}_${state}.png`] = [81, 81];
    }
  }
}

// Sound ids with their longest allowed length in seconds.
const SOUNDS = {
  'assets/sounds/applause.wav': 3,
  'assets/sounds/buttonTap.wav': 0.3,
  'assets/sounds/buttonTap2.wav': 0.3,
  'assets/sounds/pickUp.wav': 0.3,
  'assets/sounds/putDown.wav': 0.3,
  'assets/sounds/reward1.wav': 1,
  'assets/sounds/reward2.wav': 1,
  'assets/sounds/swoosh.wav': 1,
};

// Every sound plays at about one loudness: RMS over the whole file within these bounds, in dBFS, and peaks low
// enough that nothing clips.
const SOUND_RMS_DB = [-24, -14];
const SOUND_PEAK_DB = -3;

const OTHER_FILES = ['assets/CREDITS', 'assets/LICENSE-Apache-2.0.txt', 'assets/LICENSE-OFL-1.1.txt'];

// PNG sizes come from the header; the two JPEGs are asked of ImageMagick.
function pictureSize(file) {
  const head = fs.readFileSync(file).subarray(0, 24);
  if (head.toString('latin1', 1, 4) === 'PNG') return { width: head.readUInt32BE(16), height: head.readUInt32BE(20), format: 'PNG' };
  const out = execFileSync('/usr/bin/identify', ['-format', '%w %h %m', file]).toString().trim().split(' ');
  return { width: Number(out[0]), height: Number(out[1]), format: out[2] };
}

// Reads the WAV header: format 1 (PCM), channels, rate, bits, and the data length in seconds.
function wavInfo(file) {
  const b = fs.readFileSync(file);
  if (b.toString('ascii', 0, 4) !== 'RIFF' || b.toString('ascii', 8, 12) !== 'WAVE') throw new Error('not a WAVE file');
  let offset = 12;
  let fmt;
  while (offset + 8 <= b.length) {
    const id = b.toString('ascii', offset, offset + 4);
    const size = b.readUInt32LE(offset + 4);
    if (id === 'fmt ') fmt = { format: b.readUInt16LE(offset + 8), channels: b.readUInt16LE(offset + 10), rate: b.readUInt32LE(offset + 12), bits: b.readUInt16LE(offset + 22) };
    if (id === 'data') return { ...fmt, seconds: size / (fmt.rate * fmt.channels * (fmt.bits / 8)), data: b.subarray(offset + 8, offset + 8 + size) };
    offset += 8 + size + (size % 2);
  }
  throw new Error('no data chunk');
}

// RMS and peak of 16-bit samples in dBFS, full scale being 32768 as sox counts it.
function levels(data) {
  let sumOfSquares = 0;
  let peak = 0;
  const count = Math.floor(data.length / 2);
  for (let i = 0; i < count; i++) {
    const sample = data.readInt16LE(i * 2) / 32768;
    sumOfSquares += sample * sample;
    peak = Math.max(peak, Math.abs(sample));
  }
  const dB = (value) => 20 * Math.log10(value);
  return { rms: dB(Math.sqrt(sumOfSquares / count)), peak: dB(peak) };
}

function check(rootDir) {
  const problems = [];
  for (const [id, [width, height]] of Object.entries(PICTURES)) {
    const file = path.join(rootDir, id);
    if (!fs.existsSync(file)) { problems.push(`${id}: missing`); continue; }
    const got = pictureSize(file);
    const format = id.endsWith('.jpg') ? 'JPEG' : 'PNG';
    if (got.width !== width || got.height !== height || got.format !== format) {
      problems.push(`${id}: ${got.format} ${got.width}x${got.height}, expected ${format} ${width}x${height}`);
    }
  }
  for (const [id, longest] of Object.entries(SOUNDS)) {
    const file = path.join(rootDir, id);
    if (!fs.existsSync(file)) { problems.push(`${id}: missing`); continue; }
    const w = wavInfo(file);
    if (w.format !== 1 || w.rate !== 44100 || w.bits !== 16 || w.seconds > longest) {
      problems.push(`${id}: format ${w.format}, ${w.rate} Hz, ${w.bits} bit, ${w.seconds.toFixed(2)} s`);
      continue;
    }
    const { rms, peak } = levels(w.data);
    if (!(rms >= SOUND_RMS_DB[0] && rms <= SOUND_RMS_DB[1]) || !(peak <= SOUND_PEAK_DB)) {
      problems.push(`${id}: RMS ${rms.toFixed(1)} dBFS, peak ${peak.toFixed(1)} dBFS; expected RMS ${SOUND_RMS_DB[0]} to ${SOUND_RMS_DB[1]}, peak at most ${SOUND_PEAK_DB}`);
    }
  }
  for (const id of OTHER_FILES) if (!fs.existsSync(path.join(rootDir, id))) problems.push(`${id}: missing`);
  if (!problems.length) {
    const objectPicture = (id) => id.startsWith('assets/images/objects/') || id.startsWith('assets/images/icons/');
    for (const id of Object.keys(PICTURES).filter((i) => i.endsWith('.png') && !SPANS_FRAME.has(i) && !objectPicture(i))) {
      const count = edgePixels(readPng(path.join(rootDir, id)));
      if (count) problems.push(`${id}: ${count} opaque pixels on the edge`);
    }
  }
  if (!problems.length) problems.push(...fairnessProblems(rootDir));
  if (problems.length) throw new Error(`asset check failed:\n  ${problems.join('\n  ')}`);
  return Object.keys(PICTURES).length + Object.keys(SOUNDS).length + OTHER_FILES.length;
}

module.exports = { check };
