'use strict';
// Sea things no emoji set draws, drawn here on the 128 x 128 canvas.

const seahorse = () =>
  '<path d="M74 98 C86 110 82 125 68 123 C57 121 58 107 68 109" fill="none" stroke="#fb8c00" stroke-width="10" stroke-linecap="round"/>' +
  '<path d="M90 58 L104 60 L103 74 L90 78 Z" fill="#ffe082"/>' +
  '<path d="M64 36 C48 50 46 72 55 87 C60 96 68 101 77 100 C89 96 93 82 91 68 C89 56 91 46 86 34 Z" fill="#ffa726"/>' +
  [50, 60, 70, 80, 90].map((y) => `<path d="M${y < 60 ? 56 : 52} ${y} Q72 ${y + 6} ${y < 60 ? 88 : 90} ${y - 2}" fill="none" stroke="#f57c00" stroke-width="2"/>`).join('') +
  '<path d="M66 28 L36 33 Q30 34 30 39 Q30 44 36 43 L66 40 Z" fill="#ffa726"/>' +
  '<circle cx="75" cy="27" r="15" fill="#ffa726"/>' +
  '<path d="M68 14 L72 5 L76 12 L80 4 L83 13 L88 9 L87 19 Z" fill="#fb8c00"/>' +
  '<circle cx="75" cy="25" r="4" fill="#3e2723"/><circle cx="76.3" cy="23.7" r="1.3" fill="#ffffff"/>';

// Arms of a real starfish differ a little; equal arms would look the same turned by a fifth.
const ARM_LENGTHS = [56, 45, 53, 40, 50];

// A five-armed starfish with rounded tips and little bumps.
function starfish() {
  const points = [];
  for (let i = 0; i < 10; i++) {
    const r = i % 2 === 0 ? ARM_LENGTHS[i / 2] : 24;
    const a = (Math.PI / 5) * i - Math.PI / 2;
    points.push(`${(64 + r * Math.cos(a)).toFixed(2)},${(68 + r * Math.sin(a)).toFixed(2)}`);
  }
  const bumps = [];
  for (let arm = 0; arm < 5; arm++) {
    const a = ((2 * Math.PI) / 5) * arm - Math.PI / 2;
    for (const d of [14, 26, ARM_LENGTHS[arm] - 16]) bumps.push(`<circle cx="${(64 + d * Math.cos(a)).toFixed(2)}" cy="${(68 + d * Math.sin(a)).toFixed(2)}" r="2.6" fill="#ffe0b2"/>`);
  }
  return `<polygon points="${points.join(' ')}" fill="#ff7043" stroke="#ff7043" stroke-width="12" stroke-linejoin="round"/>` +
    `<polygon points="${points.join(' ')}" fill="#ff8a65"/>` + bumps.join('') + '<circle cx="64" cy="68" r="4" fill="#ffe0b2"/>';
}

// A brass porthole with a hinge on one side and a latch on the other; the long latch lever keeps it from
// looking the same turned.
function porthole() {
  const rivets = [];
  for (let i = 0; i < 10; i++) {
    const a = (Math.PI / 5) * i;
    rivets.push(`<circle cx="${(64 + 47 * Math.cos(a)).toFixed(2)}" cy="${(64 + 47 * Math.sin(a)).toFixed(2)}" r="3" fill="#8d6e1f"/>`);
  }
  return '<rect x="0" y="40" width="20" height="16" rx="3" fill="#8d6e1f"/><rect x="0" y="72" width="20" height="16" rx="3" fill="#8d6e1f"/>' +
    '<path d="M108 60 L126 104 L116 110 L100 68 Z" fill="#8d6e1f"/><circle cx="121" cy="107" r="7" fill="#8d6e1f"/>' +
    '<circle cx="64" cy="64" r="54" fill="#d4a72c"/><circle cx="64" cy="64" r="54" fill="none" stroke="#a67c1a" stroke-width="3"/>' +
    '<circle cx="64" cy="64" r="38" fill="#4fc3f7" stroke="#a67c1a" stroke-width="3"/>' +
    '<path d="M44 52 Q52 38 68 36" fill="none" stroke="#e1f5fe" stroke-width="5" stroke-linecap="round"/>' + rivets.join('');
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

// A coil of rope tied to a life ring, trailing off to the lower right.
const buoyLine =
  '<path d="M80 86 C96 100 90 116 106 120 C118 124 124 110 114 102 C104 96 98 110 110 114" fill="none" stroke="#d7b98e" stroke-width="7" stroke-linecap="round"/>';

module.exports = { compassLid, buoyLine, seahorse, starfish, porthole, goldfish };
