'use strict';
// Vegetables whose emoji stand-ins would share a shape with another picture, drawn here on the 128 x 128 canvas.

// A bundle of green spears tied with a band.
function asparagus() {
  const spear = (x, top, tilt) =>
    `<g transform="rotate(${tilt} 64 118)"><path d="M${x - 5} 118 V${top + 12} Q${x} ${top - 4} ${x + 5} ${top + 12} V118 Z" fill="#7cb342" stroke="#558b2f" stroke-width="1.5"/>` +
    `<path d="M${x - 5} ${top + 14} Q${x} ${top - 2} ${x + 5} ${top + 14} Q${x} ${top + 8} ${x - 5} ${top + 14} Z" fill="#9c6fb0"/>` +
    [30, 50, 70].map((d) => `<path d="M${x - 4} ${top + d} l4 -5" stroke="#558b2f" stroke-width="1.5"/>`).join('') + '</g>';
  return spear(64, 8, 0) + spear(50, 14, -8) + spear(78, 14, 8) + spear(40, 24, -16) + spear(88, 24, 16) +
    '<rect x="38" y="86" width="52" height="10" rx="3" fill="#e53935"/>';
}

// A round radish: pink-red ball, white tail, leaves standing straight up (the beetroot's lean sideways).
const radish = () =>
  '<path d="M60 58 Q44 30 50 8 Q66 20 64 56 Z" fill="#7cb342"/><path d="M66 58 Q86 34 84 10 Q66 24 62 56 Z" fill="#8bc34a"/>' +
  '<path d="M63 58 V20" stroke="#558b2f" stroke-width="3"/>' +
  '<path d="M58 100 Q64 128 66 126 Q68 126 70 100 Z" fill="#fafafa" stroke="#e0e0e0"/>' +
  '<circle cx="64" cy="80" r="28" fill="#e5395f"/><path d="M50 96 Q64 112 78 96 Q64 104 50 96 Z" fill="#fafafa"/>' +
  '<ellipse cx="54" cy="70" rx="7" ry="10" fill="#ff8aa5" opacity="0.8"/>';

// A butternut squash: narrow neck, round bottom, short stalk.
const squash = () =>
  '<rect x="59" y="4" width="10" height="16" rx="3" fill="#6d4c41"/>' +
  '<path d="M50 22 C50 12 78 12 78 22 C80 46 76 58 88 72 C104 92 98 122 64 122 C30 122 24 92 40 72 C52 58 48 46 50 22 Z" fill="#f2b866" stroke="#d89a45" stroke-width="2"/>' +
  '<path d="M56 28 C54 48 56 60 48 74" fill="none" stroke="#fbd89b" stroke-width="5" stroke-linecap="round"/>' +
  '<ellipse cx="64" cy="100" rx="10" ry="6" fill="#e0a050"/>';

// Green shoots sprouting from an onion's tip, leaning to the right.
const onionShoots =
  '<path d="M58 38 C60 24 74 14 96 10" fill="none" stroke="#7cb342" stroke-width="7" stroke-linecap="round"/>' +
  '<path d="M60 38 C66 28 86 24 112 26" fill="none" stroke="#8bc34a" stroke-width="6" stroke-linecap="round"/>';

// A pumpkin leaf and a curly tendril to the left of its stalk.
const pumpkinLeaf =
  '<path d="M60 40 C48 36 40 30 30 30 C20 30 16 38 22 42 C28 46 32 38 26 36" fill="none" stroke="#689f38" stroke-width="3" stroke-linecap="round"/>' +
  '<path d="M62 42 C52 22 30 10 12 16 C14 26 18 30 26 32 C20 38 20 44 24 50 C34 46 40 48 48 46 C52 50 58 48 62 42 Z" fill="#558b2f"/>' +
  '<path d="M62 42 L22 22 M44 34 L30 44" stroke="#33691e" stroke-width="2"/>';

// The green vine a ripe tomato and a small one hang from, with its leaves.
const tomatoVine =
  '<path d="M54 46 C56 30 72 16 100 28" fill="none" stroke="#558b2f" stroke-width="5" stroke-linecap="round"/>' +
  '<path d="M66 22 C60 10 48 8 40 12 C46 18 54 22 66 22 Z" fill="#689f38"/>';

module.exports = { asparagus, radish, squash, onionShoots, pumpkinLeaf, tomatoVine };
