'use strict';
// Colour edits on SVG markup: every #rgb / #rrggbb colour is passed through a mapping in HSL.

function parseHex(hex) {
  if (hex.length === 3) hex = [...hex].map((c) => c + c).join('');
  return [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255);
}

function toHex(rgb) {
  return '#' + rgb.map((v) => Math.round(Math.min(1, Math.max(0, v)) * 255).toString(16).padStart(2, '0')).join('');
}

function rgbToHsl([r, g, b]) {
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const l = (max + min) / 2;
  if (max === min) return { h: 0, s: 0, l };
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  let h;
  if (max === r) h = (g - b) / d + (g < b ? 6 : 0);
  else if (max === g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  return { h: h * 60, s, l };
}

function hslToRgb({ h, s, l }) {
  h = (((h % 360) + 360) % 360) / 360;
  if (s === 0) return [l, l, l];
  const q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const p = 2 * l - q;
  const channel = (t) => {
    t = (t + 1) % 1;
    if (t < 1 / 6) return p + (q - p) * 6 * t;
    if (t < 1 / 2) return q;
    if (t < 2 / 3) return p + (q - p) * (2 / 3 - t) * 6;
    return p;
  };
  return [channel(h + 1 / 3), channel(h), channel(h - 1 / 3)];
}

const clamp01 = (v) => Math.min(1, Math.max(0, v));

// mapping receives {h, s, l} (h in degrees, s and l in 0..1) and returns a new one, or null to keep the colour.
function mapColours(markup, mapping) {
  return markup.replace(/#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})(?![0-9a-zA-Z_])/g, (whole, hex) => {
    const hsl = rgbToHsl(parseHex(hex));
    const next = mapping(hsl);
    if (!next) return whole;
    return toHex(hslToRgb({ h: next.h, s: clamp01(next.s), l: clamp01(next.l) }));
  });
}

const hueIn = (h, [from, to]) => (from <= to ? h >= from && h <= to : h >= from || h <= to);

// Moves the saturated colours whose hue lies in one range to another hue, keeping their shading.
function shiftHue(markup, range, toHue, { minSat = 0.2, sat = 1, light = 1, lightAdd = 0 } = {}) {
  return mapColours(markup, (c) =>
    hueIn(c.h, range) && c.s >= minSat ? { h: toHue + hueDelta(c.h, mid(range)) * 0.3, s: c.s * sat, l: c.l * light + lightAdd } : null);
}

// Signed hue difference in -180..180, so ranges that wrap through red behave.
function hueDelta(h, from) {
  return ((h - from + 540) % 360) - 180;
}

function mid([from, to]) {
  return from <= to ? (from + to) / 2 : ((from + to + 360) / 2) % 360;
}

// Swaps exact colours, given as a map of lower-case '#rrggbb' (or '#rgb') to the new colour.
function swapColours(markup, swaps) {
  return markup.replace(/#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})(?![0-9a-zA-Z_])/g, (whole) => swaps[whole.toLowerCase()] || whole);
}

// Greys out every colour and sets its lightness scale: silver (light 1.2) to black (light 0.35).
function greyscale(markup, { light = 1, tint = 0, hue = 220 } = {}) {
  return mapColours(markup, (c) => ({ h: hue, s: tint, l: c.l * light }));
}

module.exports = { swapColours, greyscale, mapColours, shiftHue, hueIn, rgbToHsl, parseHex };
