'use strict';
// A picture is SVG markup on a 128 x 128 canvas (Noto's own grid), built from icon layers and small drawings.
const { icon } = require('./icons');

const CANVAS = 128;

// Places an icon with its centre at (64 + dx, 64 + dy), scaled, optionally mirrored and turned.
function layer(name, { dx = 0, dy = 0, scale = 1, scaleY, mirror = false, rotate = 0, edit } = {}) {
  const ic = icon(name);
  const fit = CANVAS / Math.max(ic.width, ic.height);
  const sx = fit * scale * (mirror ? -1 : 1);
  const sy = fit * (scaleY === undefined ? scale : scaleY);
  const body = edit ? edit(ic.body) : ic.body;
  const cx = ic.left + ic.width / 2;
  const cy = ic.top + ic.height / 2;
  return `<g transform="translate(${64 + dx} ${64 + dy}) rotate(${rotate}) scale(${sx} ${sy}) translate(${-cx} ${-cy})">${body}</g>`;
}

function svgDocument(inner, width, height, viewWidth = CANVAS, viewHeight = CANVAS) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${width}" height="${height}" viewBox="0 0 ${viewWidth} ${viewHeight}">${inner}</svg>`;
}

// Drops the elements drawn in any of the given fill colours (e.g. a tile behind a symbol).
function dropFills(markup, colours) {
  const wanted = new Set(colours.map((c) => c.toLowerCase()));
  return markup.replace(/<(path|circle|ellipse|rect|polygon)\b[^>]*?fill="(#[0-9a-fA-F]+)"[^>]*?\/>/g, (el, tag, fill) =>
    (wanted.has(fill.toLowerCase()) ? '' : el));
}

// Drops half-transparent elements, such as the gloss drawn over a tile.
function dropTranslucent(markup) {
  return markup.replace(/<(path|circle|ellipse|rect|polygon)\b[^>]*?\sopacity="0?\.[0-9]+"[^>]*?\/>/g, '');
}

let clipCount = 0;

// Shows the markup only where the shape markup paints (its colours do not matter).
function maskTo(markup, shapeMarkup) {
  const id = `mask${clipCount++}`;
  const white = shapeMarkup.replace(/(fill|stroke)="(?!none)[^"]*"/g, '$1="#fff"');
  return `<mask id="${id}">${white}</mask><g mask="url(#${id})">${markup}</g>`;
}

// Hides the markup where the shape markup paints, as a bite taken out of it.
function cutOut(markup, shapeMarkup) {
  const id = `mask${clipCount++}`;
  const black = shapeMarkup.replace(/(fill|stroke)="(?!none)[^"]*"/g, '$1="#000"');
  return `<mask id="${id}"><rect width="${CANVAS}" height="${CANVAS}" fill="#fff"/>${black}</mask><g mask="url(#${id})">${markup}</g>`;
}

// Keeps only the parts of the markup inside the given rectangles [x, y, width, height] of the canvas.
function clipTo(markup, rects) {
  const id = `clip${clipCount++}`;
  const shapes = rects.map(([x, y, w, h]) => `<rect x="${x}" y="${y}" width="${w}" height="${h}"/>`).join('');
  return `<clipPath id="${id}">${shapes}</clipPath><g clip-path="url(#${id})">${markup}</g>`;
}

// Moves, scales and turns finished markup about the canvas centre.
function place(markup, { dx = 0, dy = 0, scale = 1, scaleY = scale, rotate = 0, mirror = false } = {}) {
  return `<g transform="translate(${64 + dx} ${64 + dy}) rotate(${rotate}) scale(${mirror ? -scale : scale} ${scaleY}) translate(-64 -64)">${markup}</g>`;
}

module.exports = { layer, svgDocument, dropFills, dropTranslucent, clipTo, maskTo, cutOut, place, CANVAS };
