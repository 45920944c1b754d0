'use strict';
// SVG to PNG/JPEG through rsvg-convert and ImageMagick, written without time stamps so reruns give equal files.
const fs = require('fs');
const path = require('path');
const { execFile } = require('child_process');
const { promisify } = require('util');

const exec = promisify(execFile);

const CONVERT = '/usr/bin/convert'; // Debian's ImageMagick; a stand-in of the same name may sit earlier in PATH
const WORK = path.join(__dirname, '..', '..', 'out', 'work');
const SILHOUETTE_COLOUR = '#3b4252';
const NO_TIME = ['-define', 'png:exclude-chunks=date,time', '-strip'];

let workCount = 0;

function ensureDir(file) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
}

async function svgToPng(svg, outFile, width, height) {
  ensureDir(outFile);
  fs.mkdirSync(WORK, { recursive: true });
  const svgFile = path.join(WORK, `${workCount++}.svg`);
  fs.writeFileSync(svgFile, svg);
  const raw = `${svgFile}.png`;
  await exec('rsvg-convert', ['-w', String(width), '-h', String(height), '-o', raw, svgFile]);
  await exec(CONVERT, [raw, ...NO_TIME, `PNG32:${outFile}`]);
}

async function svgToJpeg(svg, outFile, width, height) {
  const png = path.join(WORK, `${workCount++}-flat.png`);
  await svgToPng(svg, png, width, height);
  ensureDir(outFile);
  await exec(CONVERT, [png, '-background', 'white', '-flatten', '-strip', '-quality', '88', '-sampling-factor', '4:2:0', outFile]);
}

// The silhouette keeps the picture's alpha exactly and paints every pixel one dark colour.
async function silhouette(onFile, offFile) {
  ensureDir(offFile);
  await exec(CONVERT, [onFile, '-fill', SILHOUETTE_COLOUR, '-colorize', '100', ...NO_TIME, `PNG32:${offFile}`]);
}

const run = (program, args) => exec(program, args);

module.exports = { svgToPng, svgToJpeg, silhouette, run, CONVERT, NO_TIME };
