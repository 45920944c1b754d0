'use strict';
// Regenerates everything under assets/ (and icon.png beside it), then checks the result.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { objectJobs } = require('./render-objects');
const { runAll } = require('./lib/pool');
const { writeContactSheet } = require('./contact-sheet');
const { writeCredits } = require('./credits');
const { svgToPng, svgToJpeg } = require('./lib/raster');
const { check } = require('./check');
const { buttonPictures, tickPicture } = require('./screens/buttons');
const { toolbarPictures } = require('./screens/toolbars');
const { cardPictures } = require('./screens/cards');
const { infoCardPicture } = require('./screens/info-card');
const { helpCardPicture } = require('./screens/help-card');
const { miscPictures } = require('./screens/misc');
const { backgroundPictures } = require('./screens/backgrounds');

const TOOL_DIR = path.join(__dirname, '..');
const ROOT = path.join(TOOL_DIR, '..', '..');
const ASSETS = path.join(ROOT, 'assets');
const OUT = path.join(TOOL_DIR, 'out');

function screenPictures() {
  return [...buttonPictures(), tickPicture(), ...toolbarPictures(), ...cardPictures(), infoCardPicture(), helpCardPicture(),
    ...miscPictures(), ...backgroundPictures()];
}

async function main() {
  // Start from nothing so a renamed or dropped picture leaves no stale file behind.
  fs.rmSync(ASSETS, { recursive: true, force: true });
  fs.rmSync(OUT, { recursive: true, force: true });
  fs.mkdirSync(OUT, { recursive: true });

  const screenJobs = screenPictures().map((p) => () => {
    const file = path.join(ASSETS, p.file);
    return (file.endsWith('.jpg') ? svgToJpeg : svgToPng)(p.svg, file, p.width, p.height);
  });
  await runAll([...objectJobs(ASSETS), ...screenJobs]);
  execFileSync(path.join(__dirname, 'sounds.sh'), [path.join(ASSETS, 'sounds')], { stdio: 'inherit' });
  writeCredits(ASSETS);
  await writeContactSheet(ASSETS, path.join(OUT, 'contact-sheet.png'));
  fs.rmSync(path.join(OUT, 'work'), { recursive: true, force: true });

  const count = check(ROOT);
  console.log(`assets: ${count} files generated and checked; contact sheet in ${path.relative(ROOT, OUT)}/contact-sheet.png`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
