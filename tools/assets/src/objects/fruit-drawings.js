'use strict';
// Pieces drawn here on the 128 x 128 canvas that make round fruit one-sided, so turned copies look turned.

// A green leaf from its stalk end (x, y), pointing at the given angle (0 is up, clockwise), with a vein.
const leaf = (x, y, angle, length, { fill = '#558b2f', vein = '#33691e' } = {}) =>
  `<g transform="translate(${x} ${y}) rotate(${angle})">` +
  `<path d="M0 0 C${length * 0.45} ${-length * 0.2} ${length * 0.35} ${-length * 0.85} 0 ${-length} C${-length * 0.35} ${-length * 0.85} ${-length * 0.45} ${-length * 0.2} 0 0 Z" fill="${fill}"/>` +
  `<path d="M0 0 V${-length * 0.85}" stroke="${vein}" stroke-width="1.5" fill="none"/></g>`;

// A pomegranate cut in half, seen from the cut side: rind, pale pith and packed red seeds.
function pomegranateHalf(cx, cy, r) {
  const seeds = [];
  for (let ring = 0; ring < 3; ring++) {
    const d = r * (0.22 + ring * 0.24);
    const count = 5 + ring * 5;
    for (let i = 0; i < count; i++) {
      const a = (2 * Math.PI * i) / count + ring;
      seeds.push(`<circle cx="${(cx + d * Math.cos(a)).toFixed(2)}" cy="${(cy + d * Math.sin(a)).toFixed(2)}" r="${(r * 0.11).toFixed(2)}" fill="#d81b60"/>`);
    }
  }
  return `<circle cx="${cx}" cy="${cy}" r="${r}" fill="#9b1b35"/><circle cx="${cx}" cy="${cy}" r="${r - 3}" fill="#f8d7da"/>` +
    seeds.join('') + `<circle cx="${cx}" cy="${cy}" r="${(r * 0.08).toFixed(2)}" fill="#f8d7da"/>`;
}

// A slice of melon lying in front: a half-moon of pale flesh with its cut face up, the rind along its curve and
// a row of seeds.
const melonSlice =
  '<path d="M30 94 Q76 140 120 94 Z" fill="#dcedc8"/>' +
  '<path d="M38 98 Q76 126 112 98" fill="none" stroke="#f1f8e9" stroke-width="4" stroke-linecap="round"/>' +
  '<path d="M30 94 Q76 140 120 94" fill="none" stroke="#7cb342" stroke-width="5" stroke-linecap="round"/>' +
  '<path d="M30 94 H120" stroke="#c5e1a5" stroke-width="2" stroke-linecap="round"/>' +
  [54, 66, 78, 90, 102].map((x) => `<ellipse cx="${x}" cy="103" rx="2.6" ry="1.6" fill="#fffde7" stroke="#a1887f" stroke-width="0.6"/>`).join('');

// The bite taken out of an apple: two overlapping round tooth marks.
const bite = (cx, cy, r) => `<circle cx="${cx}" cy="${cy - r * 0.55}" r="${r}" fill="#000"/><circle cx="${cx + r * 0.2}" cy="${cy + r * 0.55}" r="${r}" fill="#000"/>`;

// A raspberry: a thimble of small round drupelets under a green star of sepals, upright on the canvas.
function raspberry() {
  const drupelets = [];
  for (let row = 0; row < 7; row++) {
    const y = 50 + row * 9;
    const half = row < 4 ? 24 : 24 - (row - 3) * 5;
    const count = Math.max(2, Math.round((2 * half) / 10));
    for (let i = 0; i < count; i++) {
      const x = 64 - half + 5 + ((2 * half - 10) * i) / Math.max(1, count - 1) + (row % 2 ? 2.5 : -2.5);
      drupelets.push(`<circle cx="${x.toFixed(2)}" cy="${y}" r="6" fill="#e91e63" stroke="#ad1457" stroke-width="1"/>` +
        `<circle cx="${(x - 2).toFixed(2)}" cy="${y - 2}" r="1.6" fill="#f8bbd0"/>`);
    }
  }
  const sepals = [0, 72, 144, 216, 288].map((a) => `<path d="M64 44 L61 ${44 - 14} L67 ${44 - 14} Z" fill="#558b2f" transform="rotate(${a} 64 44)"/>`).join('');
  return '<path d="M38 50 C38 34 90 34 90 50 C92 82 80 112 64 114 C48 112 36 82 38 50 Z" fill="#ad1457"/>' + drupelets.join('') + sepals;
}

module.exports = { leaf, pomegranateHalf, melonSlice, bite, raspberry };
