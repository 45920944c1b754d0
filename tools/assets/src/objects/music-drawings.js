'use strict';
// Instruments no emoji set draws, drawn here on the 128 x 128 canvas.
const { layer } = require('../lib/picture');

// A waisted wooden body with a neck, upright; turned and coloured by the caller.
function stringedBody({ wood, edge, soundHole, fHoles, neckTop = 8 }) {
  const body =
    `<g fill="${wood}" stroke="${edge}" stroke-width="2"><ellipse cx="64" cy="62" rx="21" ry="19"/><ellipse cx="64" cy="94" rx="27" ry="23"/></g>` +
    `<rect x="47" y="66" width="34" height="14" fill="${wood}"/>`;
  const neck = `<rect x="60" y="${neckTop}" width="8" height="${76 - neckTop}" rx="2" fill="#3e2723"/>` +
    `<rect x="58" y="${neckTop - 6}" width="12" height="12" rx="4" fill="#5d4037"/>` +
    `<circle cx="55" cy="${neckTop - 1}" r="2.5" fill="#3e2723"/><circle cx="73" cy="${neckTop - 1}" r="2.5" fill="#3e2723"/>` +
    `<circle cx="55" cy="${neckTop + 5}" r="2.5" fill="#3e2723"/><circle cx="73" cy="${neckTop + 5}" r="2.5" fill="#3e2723"/>`;
  const hole = soundHole ? '<circle cx="64" cy="78" r="9" fill="#3e2723"/>' : '';
  const fs = fHoles
    ? '<path d="M52 76 q-4 8 0 14 q4 6 0 14" fill="none" stroke="#3e2723" stroke-width="2"/><path d="M76 76 q4 8 0 14 q-4 6 0 14" fill="none" stroke="#3e2723" stroke-width="2"/>'
    : '';
  const bridge = `<rect x="55" y="${soundHole ? 98 : 90}" width="18" height="4" rx="1" fill="#3e2723"/>`;
  const strings = [61, 63.3, 65.6, 68].map((x) => `<line x1="${x - 1}" y1="${neckTop + 4}" x2="${x - 1}" y2="106" stroke="#e0e0e0" stroke-width="0.6"/>`).join('');
  return body + hole + fs + neck + bridge + strings;
}

const cello = () =>
  `<g transform="translate(64 64) scale(0.94) translate(-64 -65)">${stringedBody({ wood: '#b5502b', edge: '#7b2e15', fHoles: true })}` +
  '<rect x="63" y="116" width="2.5" height="12" fill="#616161"/></g>';

const acousticGuitar = () =>
  `<g transform="translate(64 64) rotate(-38) scale(1.15) translate(-64 -60)">${stringedBody({ wood: '#f0b66e', edge: '#a86b2d', soundHole: true, neckTop: 10 })}</g>`;

// A grand piano in polished wood seen from the side: raised lid, long body, three legs and the keys at the
// front. Not black: placed on its dark silhouette, a black piano would look unfilled.
const grandPiano = () =>
  '<path d="M24 56 L112 20 L116 28 L34 60 Z" fill="#8d5a3b"/>' +
  '<line x1="74" y1="58" x2="82" y2="36" stroke="#90a4ae" stroke-width="2.5"/>' +
  '<path d="M10 58 H104 C116 58 122 64 122 72 V82 H10 Z" fill="#a0522d"/>' +
  '<rect x="4" y="60" width="28" height="10" fill="#fafafa" stroke="#263238" stroke-width="1.5"/>' +
  [8, 13, 20, 25, 29].map((x) => `<rect x="${x}" y="60" width="2.5" height="6" fill="#263238"/>`).join('') +
  '<rect x="16" y="82" width="7" height="32" fill="#7b4a2e"/><rect x="100" y="82" width="7" height="32" fill="#7b4a2e"/>' +
  '<rect x="56" y="82" width="5" height="24" fill="#7b4a2e"/><rect x="52" y="104" width="13" height="4" rx="1" fill="#c9a227"/>' +
  '<circle cx="19.5" cy="116" r="4" fill="#c9a227"/><circle cx="103.5" cy="116" r="4" fill="#c9a227"/>';

const BAR_COLOURS = ['#e53935', '#fb8c00', '#fdd835', '#7cb342', '#00acc1', '#1e88e5', '#5e35b1', '#d81b60'];

// Rainbow bars on a wooden frame, with two mallets.
const glockenspiel = () => {
  const frame = '<path d="M8 62 L120 78 L120 86 L8 98 Z" fill="#8d6e63"/>';
  const bars = BAR_COLOURS.map((c, i) => {
    const h = 48 - i * 4;
    const x = 12 + i * 13.5;
    return `<rect x="${x}" y="${80 - h / 2}" width="11" height="${h}" rx="2" fill="${c}"/><circle cx="${x + 5.5}" cy="${80 - h / 2 + 4}" r="1.3" fill="#eeeeee"/>`;
  }).join('');
  const mallet = (x1, y1, x2, y2) =>
    `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="#a1887f" stroke-width="3.5" stroke-linecap="round"/><circle cx="${x2}" cy="${y2}" r="6" fill="#ff7043"/>`;
  return frame + bars + mallet(118, 12, 74, 44) + mallet(96, 6, 60, 46);
};

// A tartan bag with three drones, a blowpipe and a chanter.
const bagpipe = () => {
  const drone = (x1, y1, x2, y2) =>
    `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="#263238" stroke-width="6" stroke-linecap="round"/>` +
    `<circle cx="${x2}" cy="${y2}" r="5" fill="#f5f0dc" stroke="#263238" stroke-width="1.5"/>`;
  const tartan =
    '<clipPath id="bagpipeBag"><ellipse cx="58" cy="82" rx="38" ry="27" transform="rotate(-18 58 82)"/></clipPath>' +
    '<g clip-path="url(#bagpipeBag)"><rect x="10" y="40" width="100" height="80" fill="#c62828"/>' +
    [20, 40, 60, 80, 100].map((x) => `<rect x="${x}" y="40" width="7" height="80" fill="#2e7d32" opacity="0.85"/>`).join('') +
    [56, 76, 96].map((y) => `<rect x="10" y="${y}" width="100" height="7" fill="#1b5e20" opacity="0.85"/>`).join('') +
    [30, 70].map((x) => `<rect x="${x}" y="40" width="2" height="80" fill="#fdd835"/>`).join('') + '</g>';
  return drone(66, 64, 74, 8) + drone(80, 68, 100, 16) + drone(92, 74, 122, 38) +
    '<line x1="34" y1="66" x2="14" y2="42" stroke="#263238" stroke-width="4" stroke-linecap="round"/>' +
    tartan + '<ellipse cx="58" cy="82" rx="38" ry="27" transform="rotate(-18 58 82)" fill="none" stroke="#8e1b1b" stroke-width="2"/>' +
    '<line x1="36" y1="100" x2="26" y2="126" stroke="#263238" stroke-width="6" stroke-linecap="round"/>' +
    [110, 116, 121].map((y) => `<circle cx="${36 - (y - 100) * 0.38}" cy="${y}" r="1.2" fill="#f5f0dc"/>`).join('');
};

// Sheet music resting on a tripod stand.
const musicStand = () =>
  '<g stroke="#546e7a" stroke-width="4" stroke-linecap="round"><line x1="64" y1="66" x2="64" y2="106"/>' +
  '<line x1="64" y1="104" x2="40" y2="124"/><line x1="64" y1="104" x2="88" y2="124"/><line x1="64" y1="104" x2="64" y2="125"/></g>' +
  '<rect x="22" y="62" width="84" height="6" rx="2" fill="#546e7a"/>' +
  '<rect x="24" y="6" width="80" height="58" rx="3" fill="#fafafa" stroke="#90a4ae" stroke-width="2"/>' +
  layer('musical-score', { dy: -29, scale: 0.42 });

// The crossed legs of a keyboard stand, under keys drawn in the top half.
const keyboardStand =
  '<path d="M30 70 L96 122 M98 70 L32 122" stroke="#455a64" stroke-width="8" stroke-linecap="round"/>' +
  '<path d="M22 122 H42 M86 122 H106" stroke="#263238" stroke-width="6" stroke-linecap="round"/>';

module.exports = { keyboardStand, cello, acousticGuitar, grandPiano, glockenspiel, bagpipe, musicStand };
