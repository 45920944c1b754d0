'use strict';
// Sea things no emoji set draws, drawn here on the 128 x 128 canvas.

// A seahorse drawn whole: crowned head, a short tapered snout with its mouth at the tip, ridged belly, a fin on
// its back and its tail curled under it.
const seahorse = () =>
  '<path d="M74 94 C86 104 84 118 72 118 C62 118 62 106 70 106" fill="none" stroke="#fb8c00" stroke-width="9" stroke-linecap="round"/>' +
  '<path d="M88 56 Q104 56 106 66 Q104 78 88 80 Z" fill="#ffe082"/>' +
  [60, 66, 72].map((y) => `<path d="M90 68 L${y === 66 ? 104 : 102} ${y + (y - 66) * 0.6}" stroke="#ffca28" stroke-width="1.5"/>`).join('') +
  '<path d="M64 36 C48 50 46 70 55 84 C60 92 68 97 76 96 C88 92 92 80 90 68 C88 56 90 46 86 34 Z" fill="#ffa726"/>' +
  [50, 60, 70, 80].map((y) => `<path d="M${y < 60 ? 56 : 52} ${y} Q72 ${y + 6} ${y < 60 ? 88 : 90} ${y - 2}" fill="none" stroke="#f57c00" stroke-width="2"/>`).join('') +
  '<path d="M66 22 C58 25 48 27 40 29 C36 30 34 32 34 35 C34 38 36 40 40 39 C48 38 58 38 68 40 Z" fill="#ffa726"/>' +
  '<path d="M36 30 Q32 35 36 39" fill="none" stroke="#e65100" stroke-width="2" stroke-linecap="round"/>' +
  '<circle cx="75" cy="28" r="15" fill="#ffa726"/>' +
  '<path d="M68 16 L72 7 L76 14 L80 6 L83 15 L88 11 L87 21 Z" fill="#fb8c00"/>' +
  '<circle cx="75" cy="26" r="4" fill="#3e2723"/><circle cx="76.3" cy="24.7" r="1.3" fill="#ffffff"/>';

// A starfish whose arms are not alike: one curls, one is short and growing back, so no turn maps it onto itself.
// Each arm is a row of overlapping discs along a bent line, narrowing to a round tip.
const ARMS = [
  { length: 52, bend: 0 },
  { length: 50, bend: 55 },
  { length: 26, bend: 0 },
  { length: 50, bend: -12 },
  { length: 46, bend: 8 },
];

const STEPS = 20;

function armPoints({ length, bend }, index) {
  let angle = ((2 * Math.PI) / 5) * index - Math.PI / 2;
  let x = 64;
  let y = 66;
  const points = [];
  for (let i = 0; i <= STEPS; i++) {
    points.push({ x, y, r: 16 - (10 * i) / STEPS });
    x += (Math.cos(angle) * length) / STEPS;
    y += (Math.sin(angle) * length) / STEPS;
    angle += (bend * Math.PI) / 180 / STEPS;
  }
  return points;
}

function starfish() {
  const arms = ARMS.map(armPoints);
  const discs = (grow, fill) =>
    arms.flat().map((p) => `<circle cx="${p.x.toFixed(2)}" cy="${p.y.toFixed(2)}" r="${(p.r + grow).toFixed(2)}" fill="${fill}"/>`).join('');
  const bumps = arms.map((points) => [4, 9, 14].filter((i) => i < points.length - 2)
    .map((i) => `<circle cx="${points[i].x.toFixed(2)}" cy="${points[i].y.toFixed(2)}" r="2.4" fill="#ffe0b2"/>`).join('')).join('');
  return `<circle cx="64" cy="66" r="20" fill="#ff7043"/>${discs(2, '#ff7043')}<circle cx="64" cy="66" r="18" fill="#ff8a65"/>${discs(0, '#ff8a65')}` +
    bumps + '<circle cx="64" cy="66" r="4" fill="#ffe0b2"/>';
}

// A brass porthole drawn whole: a riveted ring round the glass, its round cover swung open on two hinges to the
// right and a wing-nut latch on the left.
function porthole() {
  const rivets = [];
  for (let i = 0; i < 10; i++) {
    const a = (Math.PI / 5) * i;
    rivets.push(`<circle cx="${(52 + 37 * Math.cos(a)).toFixed(2)}" cy="${(64 + 37 * Math.sin(a)).toFixed(2)}" r="2.6" fill="#8d6e1f"/>`);
  }
  return '<rect x="86" y="38" width="18" height="10" rx="2" fill="#8d6e1f"/><rect x="86" y="80" width="18" height="10" rx="2" fill="#8d6e1f"/>' +
    '<ellipse cx="108" cy="64" rx="14" ry="44" fill="#d4a72c" stroke="#a67c1a" stroke-width="3"/>' +
    '<ellipse cx="109" cy="64" rx="8" ry="32" fill="#81d4fa" stroke="#a67c1a" stroke-width="2"/>' +
    '<path d="M14 58 L4 50 L4 78 L14 70 Z" fill="#8d6e1f"/>' +
    '<circle cx="52" cy="64" r="44" fill="#d4a72c"/><circle cx="52" cy="64" r="44" fill="none" stroke="#a67c1a" stroke-width="3"/>' +
    '<circle cx="52" cy="64" r="30" fill="#4fc3f7" stroke="#a67c1a" stroke-width="3"/>' +
    '<path d="M36 54 Q42 42 56 40" fill="none" stroke="#e1f5fe" stroke-width="5" stroke-linecap="round"/>' + rivets.join('');
}

// A goldfish with a big flowing double tail, unlike the plain fish's forked one.
const goldfish = () =>
  '<path d="M86 62 C100 40 122 30 126 40 C118 52 112 60 112 66 C112 72 118 80 126 92 C122 102 100 92 86 70 Z" fill="#ffb74d" stroke="#f57c00" stroke-width="2"/>' +
  '<path d="M44 42 C52 22 74 24 80 42 Z" fill="#ffb74d" stroke="#f57c00" stroke-width="2"/>' +
  '<path d="M50 86 C50 100 62 106 70 100 L66 86 Z" fill="#ffb74d" stroke="#f57c00" stroke-width="2"/>' +
  '<ellipse cx="56" cy="66" rx="38" ry="26" fill="#fb8c00"/>' +
  '<path d="M60 52 q6 6 0 12 M70 50 q6 8 0 16 M80 54 q5 6 0 12 M62 70 q6 6 0 12 M72 68 q6 8 0 16" fill="none" stroke="#ffb74d" stroke-width="2"/>' +
  '<path d="M40 48 C44 60 44 74 40 86" fill="none" stroke="#ef6c00" stroke-width="2.5"/>' +
  '<circle cx="30" cy="60" r="6" fill="#ffffff"/><circle cx="29" cy="60" r="3.5" fill="#212121"/>' +
  '<path d="M19 70 q4 3 8 0" fill="none" stroke="#bf360c" stroke-width="2" stroke-linecap="round"/>';

// The open lid of a pocket compass, hinged at its top.
const compassLid =
  '<ellipse cx="60" cy="26" rx="40" ry="22" fill="#f9a825" stroke="#c17900" stroke-width="3"/>' +
  '<ellipse cx="60" cy="26" rx="30" ry="14" fill="#ffe082"/>';

// The wooden post a ship's wheel stands on, with its foot.
const helmPost = '<path d="M56 60 H72 L76 116 H52 Z" fill="#6d4c41"/><rect x="38" y="112" width="52" height="10" rx="3" fill="#4e342e"/>';

// A coil of rope tied to a life ring, trailing off to the lower right.
const buoyLine =
  '<path d="M80 86 C96 100 90 116 106 120 C118 124 124 110 114 102 C104 96 98 110 110 114" fill="none" stroke="#d7b98e" stroke-width="7" stroke-linecap="round"/>';

module.exports = { compassLid, buoyLine, seahorse, starfish, porthole, goldfish, helmPost };
