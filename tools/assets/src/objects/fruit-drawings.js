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

// A crescent slice of honeydew: pale green flesh, a thin rind and a row of seeds.
const melonSlice =
  '<path d="M34 90 Q82 142 124 90 Q82 112 34 90 Z" fill="#dcedc8"/>' +
  '<path d="M34 90 Q82 142 124 90" fill="none" stroke="#8bc34a" stroke-width="5" stroke-linecap="round"/>' +
  '<path d="M34 90 Q82 112 124 90" fill="none" stroke="#c5e1a5" stroke-width="2"/>' +
  [56, 68, 80, 92, 104].map((x) => `<ellipse cx="${x}" cy="${104 + (x === 80 ? 1 : 0)}" rx="2.4" ry="1.5" fill="#fffde7" stroke="#bcaaa4" stroke-width="0.6"/>`).join('');

// The bite taken out of an apple: two overlapping round tooth marks.
const bite = (cx, cy, r) => `<circle cx="${cx}" cy="${cy - r * 0.55}" r="${r}" fill="#000"/><circle cx="${cx + r * 0.2}" cy="${cy + r * 0.55}" r="${r}" fill="#000"/>`;

module.exports = { leaf, pomegranateHalf, melonSlice, bite };
