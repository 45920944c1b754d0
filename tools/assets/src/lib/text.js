'use strict';
// Text for the pictures, in Andika, a typeface made for children learning to read.

const escapeXml = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function text(content, x, y, { size = 20, bold = false, fill = '#263238', anchor = 'start', underline = false, outline } = {}) {
  const deco = underline ? ' text-decoration="underline"' : '';
  const stroke = outline ? ` stroke="${outline}" stroke-width="${size / 6}" stroke-linejoin="round" paint-order="stroke"` : '';
  return `<text x="${x}" y="${y}" font-family="Andika" font-size="${size}" font-weight="${bold ? 'bold' : 'normal'}" fill="${fill}" text-anchor="${anchor}"${deco}${stroke}>${escapeXml(content)}</text>`;
}

module.exports = { text };
