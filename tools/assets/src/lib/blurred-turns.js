'use strict';
// How alike a tray picture and its turned copies look to a child: the alpha of the 81 px picture is padded
// into a wider canvas, turned about its centre of mass (where a copy sits in its frame does not change how it
// looks), blurred by 2 px so thin details such as a stalk count little, and compared as fuzzy sets
// (sum of the smaller alpha over sum of the larger).
const CANVAS = 128; // wide enough that an 81 px picture turned about any point inside it stays in
const SIGMA = 2;
const RADIUS = 3 * SIGMA;

const KERNEL = (() => {
  const weights = [];
  for (let i = -RADIUS; i <= RADIUS; i++) weights.push(Math.exp((-i * i) / (2 * SIGMA * SIGMA)));
  const total = weights.reduce((a, b) => a + b, 0);
  return weights.map((w) => w / total);
})();

function paddedAlpha({ width, height, rgba }) {
  const out = new Float64Array(CANVAS * CANVAS);
  const left = (CANVAS - width) >> 1;
  const top = (CANVAS - height) >> 1;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) out[(y + top) * CANVAS + x + left] = rgba[(y * width + x) * 4 + 3] / 255;
  }
  return out;
}

function centreOfMass(alpha) {
  let mass = 0;
  let sx = 0;
  let sy = 0;
  for (let y = 0; y < CANVAS; y++) {
    for (let x = 0; x < CANVAS; x++) {
      const a = alpha[y * CANVAS + x];
      mass += a;
      sx += a * (x + 0.5);
      sy += a * (y + 0.5);
    }
  }
  return [sx / mass, sy / mass];
}

// Bilinear sampling of the alpha turned clockwise by the given degrees about (cx, cy).
function turned(alpha, degrees, [cx, cy]) {
  const a = (degrees * Math.PI) / 180;
  const cos = Math.cos(a);
  const sin = Math.sin(a);
  const at = (x, y) => (x >= 0 && y >= 0 && x < CANVAS && y < CANVAS ? alpha[y * CANVAS + x] : 0);
  const out = new Float64Array(CANVAS * CANVAS);
  for (let y = 0; y < CANVAS; y++) {
    for (let x = 0; x < CANVAS; x++) {
      const px = x + 0.5 - cx;
      const py = y + 0.5 - cy;
      const u = cx + cos * px + sin * py - 0.5;
      const v = cy - sin * px + cos * py - 0.5;
      const u0 = Math.floor(u);
      const v0 = Math.floor(v);
      const fu = u - u0;
      const fv = v - v0;
      out[y * CANVAS + x] = at(u0, v0) * (1 - fu) * (1 - fv) + at(u0 + 1, v0) * fu * (1 - fv) +
        at(u0, v0 + 1) * (1 - fu) * fv + at(u0 + 1, v0 + 1) * fu * fv;
    }
  }
  return out;
}

// Gaussian blur, one axis then the other.
function blurred(alpha) {
  const pass = (source, step, along) => {
    const out = new Float64Array(CANVAS * CANVAS);
    for (let y = 0; y < CANVAS; y++) {
      for (let x = 0; x < CANVAS; x++) {
        const position = along === 'x' ? x : y;
        let sum = 0;
        for (let i = -RADIUS; i <= RADIUS; i++) {
          if (position + i >= 0 && position + i < CANVAS) sum += source[y * CANVAS + x + i * step] * KERNEL[i + RADIUS];
        }
        out[y * CANVAS + x] = sum;
      }
    }
    return out;
  };
  return pass(pass(alpha, 1, 'x'), CANVAS, 'y');
}

function fuzzyOverlap(a, b) {
  let both = 0;
  let either = 0;
  for (let i = 0; i < a.length; i++) {
    both += Math.min(a[i], b[i]);
    either += Math.max(a[i], b[i]);
  }
  return either ? both / either : 0;
}

// The overlap of the upright tray picture with each turn, as {degrees, overlap}.
function blurredTurnOverlaps(trayPicture, turns) {
  const alpha = paddedAlpha(trayPicture);
  const centre = centreOfMass(alpha);
  const upright = blurred(alpha);
  return turns.map((degrees) => ({ degrees, overlap: fuzzyOverlap(upright, blurred(turned(alpha, degrees, centre))) }));
}

module.exports = { blurredTurnOverlaps };
