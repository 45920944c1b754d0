'use strict';
// Measures that keep the board fair for a child: no wrong (turned) picture covers its silhouette like the
// upright one nor looks like it in the tray, no two objects that can share a board have one outline (nor one
// outline mirrored), no picture is cut at its edge, and a placed picture does not look like its own empty
// silhouette. Run alone (node src/fairness.js) it prints the worst cases.
const path = require('path');
const content = require('./content');
const { readPng } = require('./lib/png');
const { blurredTurnOverlaps } = require('./lib/blurred-turns');
const { edgePixels } = require('./lib/edges');

const LIMIT = 0.85; // rotation self-overlap and outline overlap must stay below this
const COLOUR_LIMIT = 0.5; // share of a picture drawn in its silhouette's colour
const OPAQUE = 128;
const NEAR_SILHOUETTE = 40; // RGB distance
const TURNS = [1, 2, 3, 4, 5, 6, 7, 8, 9].map((k) => k * 36);
const CANVAS = 256; // outlines are centred on their bounding box in a canvas this wide
const WORDS = CANVAS / 32;

function popcount(v) {
  v -= (v >>> 1) & 0x55555555;
  v = (v & 0x33333333) + ((v >>> 2) & 0x33333333);
  return (((v + (v >>> 4)) & 0x0f0f0f0f) * 0x01010101) >>> 24;
}

// The objects every board can draw from: each category, and the random mix of all of them.
function boardObjects(rootDir) {
  const objects = [];
  for (const { key, names } of content) {
    for (const name of names) {
      const base = path.join(rootDir, 'assets', 'images', 'objects', key, name);
      const tray = path.join(rootDir, 'assets', 'images', 'icons', key, name);
      objects.push({
        id: `${key}/${name}`, key, on: readPng(`${base}_on.png`), off: readPng(`${base}_off.png`),
        trayOn: readPng(`${tray}_on.png`), trayOff: readPng(`${tray}_off.png`),
      });
    }
  }
  return objects;
}

function maskOf({ width, height, rgba }) {
  const mask = new Uint8Array(width * height);
  for (let i = 0; i < mask.length; i++) mask[i] = rgba[i * 4 + 3] >= OPAQUE ? 1 : 0;
  return mask;
}

// Flipped left to right: young children take a shape and its mirror image for one shape.
function mirrored(mask, size) {
  const out = new Uint8Array(mask.length);
  for (let y = 0; y < size; y++) for (let x = 0; x < size; x++) out[y * size + x] = mask[y * size + size - 1 - x];
  return out;
}

// The game turns a piece about its centre; nearest sampling of the upright mask, nothing outside it.
function rotationOverlap(mask, size, degrees) {
  const a = (degrees * Math.PI) / 180;
  const cos = Math.cos(a);
  const sin = Math.sin(a);
  const c = size / 2;
  let both = 0;
  let either = 0;
  for (let y = 0; y < size; y++) {
    const py = y + 0.5 - c;
    for (let x = 0; x < size; x++) {
      const px = x + 0.5 - c;
      const u = Math.floor(c + cos * px + sin * py);
      const v = Math.floor(c - sin * px + cos * py);
      const turned = u >= 0 && v >= 0 && u < size && v < size ? mask[v * size + u] : 0;
      const upright = mask[y * size + x];
      both += upright & turned;
      either += upright | turned;
    }
  }
  return either ? both / either : 0;
}

function worstTurn(mask, size) {
  let worst = { overlap: 0, degrees: 0 };
  for (const degrees of TURNS) {
    const overlap = rotationOverlap(mask, size, degrees);
    if (overlap > worst.overlap) worst = { overlap, degrees };
  }
  return worst;
}

// The mask moved so its bounding box's centre sits at the canvas centre, as bits.
function centredBits(mask, size) {
  let minX = size;
  let minY = size;
  let maxX = -1;
  let maxY = -1;
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      if (!mask[y * size + x]) continue;
      minX = Math.min(minX, x);
      maxX = Math.max(maxX, x);
      minY = Math.min(minY, y);
      maxY = Math.max(maxY, y);
    }
  }
  const bits = new Uint32Array(CANVAS * WORDS);
  const dx = CANVAS / 2 - Math.floor((minX + maxX + 1) / 2);
  const dy = CANVAS / 2 - Math.floor((minY + maxY + 1) / 2);
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      if (!mask[y * size + x]) continue;
      const cx = x + dx;
      const cy = y + dy;
      bits[cy * WORDS + (cx >> 5)] |= 1 << (cx & 31);
    }
  }
  return bits;
}

function outlineOverlap(a, b) {
  let both = 0;
  let either = 0;
  for (let i = 0; i < a.length; i++) {
    both += popcount(a[i] & b[i]);
    either += popcount(a[i] | b[i]);
  }
  return either ? both / either : 0;
}

function silhouetteShare(on, off) {
  const { rgba } = on;
  let colour;
  for (let i = 0; i < off.rgba.length && !colour; i += 4) if (off.rgba[i + 3] >= OPAQUE) colour = off.rgba.subarray(i, i + 3);
  let opaque = 0;
  let near = 0;
  for (let i = 0; i < rgba.length; i += 4) {
    if (rgba[i + 3] < OPAQUE) continue;
    opaque++;
    const d = Math.hypot(rgba[i] - colour[0], rgba[i + 1] - colour[1], rgba[i + 2] - colour[2]);
    if (d <= NEAR_SILHOUETTE) near++;
  }
  return opaque ? near / opaque : 0;
}

const worstOf = (list) => list.reduce((worst, t) => (t.overlap > worst.overlap ? t : worst), { overlap: 0, degrees: 0 });

// Every figure, worst first: turns per object (on the board and in the tray), outline pairs as drawn and with
// the second mirrored (a category's own, then the random mix's pairs across categories), silhouette colour per
// object, and pictures with opaque pixels on their edge.
function measure(rootDir) {
  const objects = boardObjects(rootDir);
  const turns = [];
  const trayTurns = [];
  const colours = [];
  const edges = [];
  for (const o of objects) {
    const mask = maskOf(o.on);
    o.bits = centredBits(mask, o.on.width);
    o.mirroredBits = centredBits(mirrored(mask, o.on.width), o.on.width);
    turns.push({ id: o.id, ...worstTurn(mask, o.on.width) });
    trayTurns.push({ id: o.id, ...worstOf(blurredTurnOverlaps(o.trayOn, TURNS)) });
    colours.push({ id: o.id, share: silhouetteShare(o.on, o.off) });
    for (const [file, picture] of [['on', o.on], ['off', o.off], ['tray on', o.trayOn], ['tray off', o.trayOff]]) {
      const count = edgePixels(picture);
      if (count) edges.push({ id: `${o.id} ${file}`, count });
    }
  }
  const pairs = [];
  const mirroredPairs = [];
  for (let i = 0; i < objects.length; i++) {
    for (let j = i + 1; j < objects.length; j++) {
      const [a, b] = [objects[i], objects[j]];
      const ids = `${a.id} ${b.id}`;
      const sameCategory = a.key === b.key;
      pairs.push({ ids, sameCategory, overlap: outlineOverlap(a.bits, b.bits) });
      mirroredPairs.push({ ids, sameCategory, overlap: outlineOverlap(a.bits, b.mirroredBits) });
    }
  }
  const byWorst = (field) => (x, y) => y[field] - x[field];
  return {
    turns: turns.sort(byWorst('overlap')), trayTurns: trayTurns.sort(byWorst('overlap')), pairs: pairs.sort(byWorst('overlap')),
    mirroredPairs: mirroredPairs.sort(byWorst('overlap')), colours: colours.sort(byWorst('share')), edges: edges.sort(byWorst('count')),
  };
}

function fairnessProblems(rootDir) {
  const { turns, trayTurns, pairs, mirroredPairs, colours, edges } = measure(rootDir);
  const pct = (v) => v.toFixed(3);
  return [
    ...turns.filter((t) => t.overlap >= LIMIT).map((t) => `${t.id}: looks upright turned ${t.degrees} degrees (overlap ${pct(t.overlap)})`),
    ...trayTurns.filter((t) => t.overlap >= LIMIT).map((t) => `${t.id}: in the tray looks upright turned ${t.degrees} degrees (overlap ${pct(t.overlap)})`),
    ...pairs.filter((p) => p.overlap >= LIMIT).map((p) => `${p.ids}: one outline (overlap ${pct(p.overlap)})`),
    ...mirroredPairs.filter((p) => p.overlap >= LIMIT).map((p) => `${p.ids}: one outline mirrored (overlap ${pct(p.overlap)})`),
    ...edges.map((e) => `${e.id}: ${e.count} opaque pixels on the edge`),
    ...colours.filter((c) => c.share >= COLOUR_LIMIT).map((c) => `${c.id}: ${pct(c.share)} of it in its silhouette's colour`),
  ];
}

function printReport(rootDir) {
  const { turns, trayTurns, pairs, mirroredPairs, colours, edges } = measure(rootDir);
  const over = (list, field, limit) => list.filter((x) => x[field] >= limit).length;
  for (const [label, list] of [['turned', turns], ['turned in the tray', trayTurns]]) {
    console.log(`${label}: ${over(list, 'overlap', 0.8)} at 0.80+, ${over(list, 'overlap', LIMIT)} at 0.85+ of ${list.length}`);
    for (const t of list.slice(0, 8)) console.log(`  ${t.overlap.toFixed(3)} ${t.degrees} ${t.id}`);
  }
  const inCategory = (list) => list.filter((p) => p.sameCategory);
  for (const [label, list] of [['pairs in a category', inCategory(pairs)], ['pairs in the random mix', pairs],
    ['mirrored pairs in a category', inCategory(mirroredPairs)], ['mirrored pairs in the random mix', mirroredPairs]]) {
    console.log(`${label}: ${over(list, 'overlap', 0.8)} at 0.80+, ${over(list, 'overlap', LIMIT)} at 0.85+ of ${list.length}`);
    for (const p of list.slice(0, 8)) console.log(`  ${p.overlap.toFixed(3)} ${p.ids}`);
  }
  console.log(`opaque pixels on the edge: ${edges.length} pictures`);
  for (const e of edges) console.log(`  ${e.count} ${e.id}`);
  console.log(`silhouette colour: ${over(colours, 'share', 1 / 3)} at 1/3+, ${over(colours, 'share', COLOUR_LIMIT)} at 1/2+`);
  for (const c of colours.slice(0, 6)) console.log(`  ${c.share.toFixed(3)} ${c.id}`);
}

if (require.main === module) printReport(path.join(__dirname, '..', '..', '..'));

module.exports = { fairnessProblems };
