'use strict';
// Calm full-stage backgrounds: soft colours and shapes, so the pictures on top stand out.
const { svgDocument } = require('../lib/picture');

const WIDTH = 1024;
const HEIGHT = 768;

const cloud = (x, y, s) =>
  `<g transform="translate(${x} ${y}) scale(${s})" fill="#ffffff" opacity="0.75"><ellipse cx="0" cy="0" rx="60" ry="26"/>` +
  '<ellipse cx="-34" cy="6" rx="38" ry="20"/><ellipse cx="36" cy="8" rx="40" ry="18"/><ellipse cx="6" cy="-16" rx="34" ry="24"/></g>';

const flowers = (count, y0) => {
  const colours = ['#ffffff', '#fff176', '#f8bbd0'];
  let out = '';
  for (let i = 0; i < count; i++) {
    const x = 40 + ((i * 137) % 960);
    const y = y0 + ((i * 53) % 70);
    out += `<circle cx="${x}" cy="${y}" r="5" fill="${colours[i % 3]}" opacity="0.85"/>`;
  }
  return out;
};

const intro = () =>
  '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#81d4fa"/><stop offset="1" stop-color="#e1f5fe"/></linearGradient></defs>' +
  `<rect width="${WIDTH}" height="${HEIGHT}" fill="url(#sky)"/>` +
  '<circle cx="900" cy="120" r="70" fill="#fff59d" opacity="0.8"/>' +
  cloud(180, 110, 1.1) + cloud(640, 70, 0.8) + cloud(430, 150, 0.6) +
  `<path d="M0 600 Q200 540 420 600 T820 590 T1024 570 V${HEIGHT} H0 Z" fill="#aed581"/>` +
  `<path d="M0 660 Q260 610 520 660 T1024 650 V${HEIGHT} H0 Z" fill="#8bc34a"/>` + flowers(22, 680);

const game = () =>
  '<defs><linearGradient id="board" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffde7"/><stop offset="1" stop-color="#fff3e0"/></linearGradient>' +
  '<pattern id="dots" width="48" height="48" patternUnits="userSpaceOnUse"><circle cx="12" cy="12" r="3" fill="#ffe0b2"/><circle cx="36" cy="36" r="3" fill="#ffe0b2"/></pattern></defs>' +
  `<rect width="${WIDTH}" height="${HEIGHT}" fill="url(#board)"/><rect width="${WIDTH}" height="${HEIGHT}" fill="url(#dots)"/>`;

function backgroundPictures() {
  return [
    { file: 'images/backgrounds/introBG.jpg', width: WIDTH, height: HEIGHT, svg: svgDocument(intro(), WIDTH, HEIGHT, WIDTH, HEIGHT) },
    { file: 'images/backgrounds/gameBG.jpg', width: WIDTH, height: HEIGHT, svg: svgDocument(game(), WIDTH, HEIGHT, WIDTH, HEIGHT) },
  ];
}

module.exports = { backgroundPictures };
