'use strict';
// One row per category: every object's picture above its silhouette, for a person to review at a glance.
const path = require('path');
const content = require('./content');
const { run, CONVERT, NO_TIME } = require('./lib/raster');

const TILES_PER_ROW = 12;

async function writeContactSheet(assetsDir, outFile) {
  const rows = [];
  for (const { key, names } of content) {
    const tiles = names.map((name) => {
      const base = path.join(assetsDir, 'images', 'objects', key, name);
      return ['(', `${base}_on.png`, `${base}_off.png`, '-append', '-resize', '50%', '-gravity', 'south', '-background', 'white', '-splice', '0x14',
        '-font', 'Andika', '-pointsize', '12', '-annotate', '+0+0', name, ')'];
    });
    for (let start = 0; start < tiles.length; start += TILES_PER_ROW) {
      const rowFile = path.join(path.dirname(outFile), `row-${key}-${start}.png`);
      await run(CONVERT, ['-background', '#f4f1ea', ...tiles.slice(start, start + TILES_PER_ROW).flat(), '+append', '-gravity', 'northwest',
        '-splice', '0x22', '-pointsize', '18', '-annotate', '+6+2', key, ...NO_TIME, rowFile]);
      rows.push(rowFile);
    }
  }
  await run(CONVERT, ['-background', 'white', ...rows, '-append', ...NO_TIME, outFile]);
}

module.exports = { writeContactSheet };
