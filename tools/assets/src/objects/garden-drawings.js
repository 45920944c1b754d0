'use strict';
// Garden things no emoji set draws, drawn here on the 128 x 128 canvas.

const pot = (x, y, w, h) => {
  const inset = w * 0.18;
  return `<path d="M${x + inset} ${y + h} L${x} ${y + 10} H${x + w} L${x + w - inset} ${y + h} Z" fill="#d2691e" stroke="#a0522d" stroke-width="2"/>` +
    `<rect x="${x - 4}" y="${y}" width="${w + 8}" height="13" rx="3" fill="#e07b39" stroke="#a0522d" stroke-width="2"/>`;
};

// Empty terracotta pots: a stack of two and one more beside it.
const pots = () => pot(12, 58, 54, 60) + pot(16, 30, 46, 36) + pot(72, 72, 44, 46);

// A watering can with a long spout ending in a rose.
const wateringCan = () =>
  '<path d="M88 40 Q112 40 112 62 Q112 84 94 84" fill="none" stroke="#2e7d32" stroke-width="8"/>' +
  '<path d="M40 70 L10 30" stroke="#388e3c" stroke-width="9" stroke-linecap="round"/>' +
  '<ellipse cx="10" cy="28" rx="10" ry="6" transform="rotate(-55 10 28)" fill="#2e7d32"/>' +
  '<path d="M34 44 H96 L100 112 Q100 118 94 118 H36 Q30 118 30 112 Z" fill="#43a047"/>' +
  '<path d="M56 26 Q68 12 80 26" fill="none" stroke="#2e7d32" stroke-width="8" stroke-linecap="round"/>' +
  '<rect x="30" y="38" width="70" height="10" rx="4" fill="#2e7d32"/><rect x="42" y="60" width="6" height="44" rx="3" fill="#81c784"/>';

// A wheelbarrow: tipped tub, one wheel in front, legs and handles behind.
const wheelbarrow = () =>
  '<path d="M70 84 L112 110 M84 84 L96 112" stroke="#5d4037" stroke-width="5" stroke-linecap="round"/>' +
  '<path d="M60 70 L120 64" stroke="#795548" stroke-width="6" stroke-linecap="round"/>' +
  '<path d="M6 44 H96 L82 88 H26 Z" fill="#1e88e5" stroke="#1565c0" stroke-width="3" stroke-linejoin="round"/>' +
  '<rect x="2" y="40" width="98" height="9" rx="4" fill="#1565c0"/>' +
  '<line x1="30" y1="88" x2="30" y2="100" stroke="#5d4037" stroke-width="4"/>' +
  '<circle cx="30" cy="106" r="16" fill="#37474f"/><circle cx="30" cy="106" r="7" fill="#b0bec5"/>';

// The garden hose: the curly loop in green with a yellow nozzle on one end.
const hoseNozzle = '<path d="M8 30 L0 26 V46 L8 42 Z" fill="#fbc02d"/><rect x="6" y="28" width="12" height="16" rx="2" fill="#fdd835"/>';

module.exports = { pots, wateringCan, wheelbarrow, hoseNozzle };
