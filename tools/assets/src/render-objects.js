'use strict';
// Board pictures (236 px) and tray pictures (81 px) of every object, each with its silhouette.
const path = require('path');
const content = require('./content');
const recipes = require('./objects');
const { svgDocument } = require('./lib/picture');
const { svgToPng, silhouette } = require('./lib/raster');

const SIZES = { objects: 236, icons: 81 };

function renderObjects(assetsDir, onlyKey) {
  for (const { key, names } of content) {
    if (onlyKey && key !== onlyKey) continue;
    for (const name of names) {
      const recipe = recipes[key][name];
      if (!recipe) throw new Error(`no drawing for ${key}/${name}`);
      const markup = recipe();
      for (const [folder, size] of Object.entries(SIZES)) {
        const base = path.join(assetsDir, 'images', folder, key, name);
        svgToPng(svgDocument(markup, size, size), `${base}_on.png`, size, size);
        silhouette(`${base}_on.png`, `${base}_off.png`);
      }
    }
  }
}

module.exports = { renderObjects, SIZES };
