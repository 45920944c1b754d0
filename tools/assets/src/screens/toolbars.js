'use strict';
// The board's two bars: the tray shelf at the top and the score strip at the bottom.
const { svgDocument } = require('../lib/picture');

const WIDTH = 1024;
const TOP_HEIGHT = 119;
const BOTTOM_HEIGHT = 110;
const STAR_COUNT = 6;

const topBar = () =>
  '<defs><linearGradient id="shelf" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4fc3f7"/><stop offset="1" stop-color="#0288d1"/></linearGradient></defs>' +
  `<rect width="${WIDTH}" height="${TOP_HEIGHT - 6}" fill="url(#shelf)"/>` +
  `<rect y="${TOP_HEIGHT - 10}" width="${WIDTH}" height="6" fill="#01579b"/>` +
  `<rect y="${TOP_HEIGHT - 4}" width="${WIDTH}" height="4" fill="#000" opacity="0.15"/>` +
  `<rect x="100" y="12" width="${WIDTH - 200}" height="${TOP_HEIGHT - 32}" rx="18" fill="#ffffff" opacity="0.25"/>`;

// The empty strip; the buttons sit on its left and right ends (y 26, 58 high).
const bottomBar = () =>
  '<defs><linearGradient id="strip" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8bc34a"/><stop offset="1" stop-color="#558b2f"/></linearGradient></defs>' +
  '<rect width="1024" height="4" fill="#000" opacity="0.15"/>' +
  `<rect y="4" width="${WIDTH}" height="${BOTTOM_HEIGHT - 4}" fill="url(#strip)"/><rect y="4" width="${WIDTH}" height="6" fill="#33691e"/>` +
  `<rect x="120" y="20" width="700" height="70" rx="35" fill="#33691e" opacity="0.35"/>`;

function star(cx, cy, r, filled) {
  const points = [];
  for (let i = 0; i < 10; i++) {
    const radius = i % 2 === 0 ? r : r * 0.48;
    const a = (Math.PI / 5) * i - Math.PI / 2;
    points.push(`${(cx + radius * Math.cos(a)).toFixed(2)},${(cy + radius * Math.sin(a)).toFixed(2)}`);
  }
  return filled
    ? `<polygon points="${points}" fill="#ffd54f" stroke="#ff8f00" stroke-width="4" stroke-linejoin="round"/>`
    : `<polygon points="${points}" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" stroke-opacity="0.7" stroke-width="3" stroke-linejoin="round"/>`;
}

// score stars filled out of six, spread over the free middle of the strip.
function scoreStrip(score) {
  let stars = '';
  for (let i = 0; i < STAR_COUNT; i++) stars += star(210 + i * 109, 56, 28, i < score);
  return bottomBar() + stars;
}

function toolbarPictures() {
  const pictures = [
    { file: 'images/ui/ui_topToolbarBG.png', width: WIDTH, height: TOP_HEIGHT, svg: svgDocument(topBar(), WIDTH, TOP_HEIGHT, WIDTH, TOP_HEIGHT) },
    { file: 'images/ui/ui_bottomToolbarBG.png', width: WIDTH, height: BOTTOM_HEIGHT, svg: svgDocument(bottomBar(), WIDTH, BOTTOM_HEIGHT, WIDTH, BOTTOM_HEIGHT) },
  ];
  for (let score = 0; score <= STAR_COUNT; score++) {
    pictures.push({ file: `images/ui/score_${score}_6.png`, width: WIDTH, height: BOTTOM_HEIGHT, svg: svgDocument(scoreStrip(score), WIDTH, BOTTOM_HEIGHT, WIDTH, BOTTOM_HEIGHT) });
  }
  return pictures;
}

module.exports = { toolbarPictures };
