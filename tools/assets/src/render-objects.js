'use strict';
// Board pictures (236 px) and tray pictures (81 px) of every object, each with its silhouette.
const path = require('path');
const content = require('./content');
const recipes = require('./objects');
const { svgDocument } = require('./lib/picture');
const { svgToPng, silhouette } = require('./lib/raster');

const SIZES = { objects: 236, icons: 81 };

// One job per picture and size: the coloured picture, then its silhouette.
function objectJobs(assetsDir) {
  const jobs = [];
  for (const { key, names } of content) {
    for (const name of names) {
      const recipe = recipes[key][name];
      if (!recipe) throw new Error(`no drawing for ${key}/${name}`);
      const markup = recipe();
      for (const [folder, size] of Object.entries(SIZES)) {
        const base = path.join(assetsDir, 'images', folder, key, name);
        jobs.push(async () => {
          await svgToPng(svgDocument(markup, size, size), `${base}_on.png`, size, size);
          await silhouette(`${base}_on.png`, `${base}_off.png`);
        });
      }
    }
  }
  return jobs;
}

module.exports = { objectJobs };
