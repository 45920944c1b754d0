'use strict';
// Building-site tools no emoji set draws, drawn here on the 128 x 128 canvas.

// A garden fork: four steel tines, a wooden shaft and a D-shaped handle.
const fork = () =>
  '<rect x="60" y="28" width="8" height="56" fill="#a1887f"/>' +
  '<path d="M52 8 H76 L72 28 H56 Z" fill="#8d6e63" stroke="#5d4037" stroke-width="2"/><rect x="56" y="12" width="16" height="4" fill="#5d4037"/>' +
  '<path d="M40 84 H88 V92 Q88 98 82 98 H46 Q40 98 40 92 Z" fill="#90a4ae"/>' +
  [42, 55, 67, 80].map((x) => `<path d="M${x} 96 V120 L${x + 3} 126 L${x + 6} 120 V96 Z" fill="#b0bec5" stroke="#78909c" stroke-width="1"/>`).join('') +
  '<path d="M52 8 Q64 -4 76 8" fill="none" stroke="#5d4037" stroke-width="4"/>';

// A pointed bricklayer's trowel with its handle.
const trowel = () =>
  '<path d="M18 110 L58 40 L98 110 Z" fill="#b0bec5" stroke="#78909c" stroke-width="3" stroke-linejoin="round"/>' +
  '<path d="M58 46 L58 104" stroke="#90a4ae" stroke-width="2"/>' +
  '<path d="M58 40 L62 30 L76 22" fill="none" stroke="#607d8b" stroke-width="5" stroke-linecap="round"/>' +
  '<rect x="74" y="6" width="14" height="34" rx="6" transform="rotate(58 81 23)" fill="#c62828"/>';

// A tape measure: a round yellow case with the tape pulled out.
const tapeMeasure = () => {
  const marks = [];
  for (let x = 74; x < 124; x += 5) marks.push(`<line x1="${x}" y1="90" x2="${x}" y2="${x % 10 === 4 ? 97 : 94}" stroke="#212121" stroke-width="1.2"/>`);
  return '<rect x="70" y="88" width="56" height="14" fill="#fff176" stroke="#f9a825" stroke-width="1.5"/>' + marks.join('') +
    '<rect x="122" y="84" width="5" height="22" rx="1" fill="#616161"/>' +
    '<rect x="6" y="30" width="76" height="76" rx="22" fill="#fbc02d" stroke="#f57f17" stroke-width="3"/>' +
    '<circle cx="44" cy="68" r="22" fill="#424242"/><circle cx="44" cy="68" r="9" fill="#bdbdbd"/>' +
    '<rect x="30" y="20" width="28" height="12" rx="4" fill="#424242"/>';
};

// A vernier calliper: a steel bar with a scale and two pairs of jaws.
const vernierCalliper = () => {
  const marks = [];
  for (let x = 30; x < 120; x += 6) marks.push(`<line x1="${x}" y1="48" x2="${x}" y2="${(x - 30) % 18 === 0 ? 58 : 54}" stroke="#37474f" stroke-width="1.2"/>`);
  return '<rect x="6" y="46" width="118" height="18" rx="2" fill="#cfd8dc" stroke="#78909c" stroke-width="2"/>' + marks.join('') +
    '<path d="M6 46 V112 L18 104 V64 H26 V46 Z" fill="#b0bec5" stroke="#78909c" stroke-width="2"/>' +
    '<path d="M10 46 V26 L18 32 V46 Z" fill="#b0bec5" stroke="#78909c" stroke-width="2"/>' +
    '<path d="M40 40 H66 V70 H50 V104 L40 112 Z" fill="#90a4ae" stroke="#607d8b" stroke-width="2"/>' +
    '<path d="M44 40 V26 L36 32 V40 Z" fill="#90a4ae" stroke="#607d8b" stroke-width="2"/>' +
    '<circle cx="58" cy="74" r="4" fill="#607d8b"/>';
};

// A cordless drill drawn whole: yellow body with a steel chuck and a bit, a pistol grip with its trigger, and the
// battery under the grip. Its black is darker than the silhouette, so a placed drill does not look empty.
const drill = () =>
  '<path d="M4 44 L20 43 V51 L4 50 Z" fill="#9e9e9e"/>' +
  [7, 11, 15].map((x) => `<path d="M${x} 43.5 l2.5 7" stroke="#616161" stroke-width="1.5"/>`).join('') +
  '<path d="M20 38 L34 35 V59 L20 56 Z" fill="#757575"/>' +
  '<rect x="32" y="30" width="78" height="34" rx="12" fill="#fbc02d" stroke="#f9a825" stroke-width="2"/>' +
  '<path d="M96 34 H104 Q110 34 110 42 V52 Q110 60 104 60 H96 Z" fill="#1c1c1c"/>' +
  [84, 89].map((x) => `<rect x="${x}" y="38" width="2.5" height="18" rx="1" fill="#f57f17"/>`).join('') +
  '<path d="M62 62 H88 L94 102 H68 Z" fill="#fbc02d" stroke="#f9a825" stroke-width="2" stroke-linejoin="round"/>' +
  '<path d="M70 70 H86 L90 98 H74 Z" fill="#1c1c1c"/>' +
  '<path d="M62 64 Q56 72 62 80" fill="none" stroke="#212121" stroke-width="5" stroke-linecap="round"/>' +
  '<rect x="56" y="100" width="48" height="20" rx="4" fill="#1c1c1c"/><rect x="56" y="104" width="48" height="4" fill="#fbc02d"/>';

// The back leg of a stepladder, drawn behind the ladder, with a spreader bar.
const stepladderLeg =
  '<path d="M66 6 L110 124" stroke="#a1887f" stroke-width="8" stroke-linecap="round"/>' +
  '<path d="M60 76 L96 76" stroke="#8d6e63" stroke-width="4" stroke-linecap="round"/>';

module.exports = { stepladderLeg, fork, trowel, tapeMeasure, vernierCalliper, drill };
