'use strict';
// Turns icons of the pinned icon sets into SVG fragments that can be stacked in one picture.
const { getIconData } = require('@iconify/utils');

const SETS = {
  noto: require('@iconify-json/noto/icons.json'),
  mdi: require('@iconify-json/mdi/icons.json'),
};

let fragmentCount = 0;

// Icons reuse ids such as "a" or "b": several icons in one SVG would clash, so every fragment gets its own
// prefix. A counter keeps the output identical from run to run.
function uniqueIds(body) {
  const prefix = `f${fragmentCount++}_`;
  const ids = [...body.matchAll(/\sid="([^"]+)"/g)].map((m) => m[1]);
  for (const id of ids) {
    const escaped = id.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    body = body.replace(new RegExp(`(id="|#)${escaped}(?=["')])`, 'g'), `$1${prefix}${id}`);
  }
  return body;
}

// name is "set:icon" or just "icon" for Noto. Returns {body, size} with the body in the icon's own units.
function icon(name) {
  const [set, iconName] = name.includes(':') ? name.split(':') : ['noto', name];
  const data = getIconData(SETS[set], iconName);
  if (!data) throw new Error(`no icon ${set}:${iconName}`);
  return { body: uniqueIds(data.body), width: data.width, height: data.height, left: data.left || 0, top: data.top || 0 };
}

module.exports = { icon };
