'use strict';
// CREDITS names every source of the pictures with its licence; the licence texts ship beside it.
const fs = require('fs');
const path = require('path');
const content = require('./content');

const APACHE = '/usr/share/common-licenses/Apache-2.0';
const ANDIKA_COPYRIGHT = '/usr/share/doc/fonts-sil-andika/copyright';

// Objects drawn from an emoji unchanged; every other object picture was changed or drawn by us.
const UNCHANGED = new Set([
  'fruit/banana', 'fruit/grapes', 'fruit/lemon', 'fruit/lime', 'fruit/mango', 'fruit/pear', 'fruit/redApple', 'fruit/redCherries',
  'fruit/strawberry', 'transport/aeroplane', 'transport/bike', 'transport/blueCar', 'transport/coach', 'transport/ferry',
  'transport/helicopter', 'transport/jet', 'transport/lorry', 'transport/removalVan', 'transport/taxi', 'transport/train',
  'transport/transit', 'music/accordian', 'music/banjo', 'music/drum', 'music/guitar', 'music/harp', 'music/mic', 'music/note', 'music/sax',
  'music/trumpet', 'music/violin', 'ocean/anchor', 'ocean/clams', 'ocean/diver', 'ocean/dolphin',
  'ocean/lobster', 'ocean/octopus', 'ocean/prawns', 'ocean/shell', 'ocean/squid', 'veg/aubergine', 'veg/beetroot', 'veg/cabbage',
  'veg/carrot', 'veg/chillis', 'veg/corn', 'veg/cucumber', 'veg/garlic', 'veg/mushroom', 'veg/peas', 'veg/pepper',
  'garden/beetle', 'garden/bee', 'garden/butterfly', 'garden/caterpilla', 'garden/flowerPot', 'garden/fly', 'garden/ladybird',
  'garden/pinkFlower', 'garden/plant', 'garden/redFlower', 'garden/spider', 'garden/tools', 'buildingSite/axe',
  'buildingSite/construction10', 'buildingSite/construction11', 'buildingSite/construction1', 'buildingSite/construction2',
  'buildingSite/construction6', 'buildingSite/construction8', 'buildingSite/hammer',
  'buildingSite/screwDriver', 'buildingSite/spade', 'buildingSite/spanner', 'weather/Cloudy', 'weather/Hot',
  'weather/Rainbow', 'weather/Rain', 'weather/Snow',
  'weather/Windy', 'weather/Wind',
]);

// The OFL text, taken from the licence paragraph of the Debian copyright file.
function oflText() {
  const lines = fs.readFileSync(ANDIKA_COPYRIGHT, 'utf8').split('\n');
  const start = lines.lastIndexOf('License: OFL-1.1-RFN');
  const body = [];
  for (const line of lines.slice(start + 1)) {
    if (!line.startsWith(' ')) break;
    body.push(line === ' .' ? '' : line.slice(1));
  }
  return body.join('\n') + '\n';
}

function credits() {
  const changed = [];
  for (const { key, names } of content) for (const name of names) if (!UNCHANGED.has(`${key}/${name}`)) changed.push(`${key}/${name}`);
  return `Pictures and sounds of Quillfen: Tarvel Vesk
=============================================

Every file under assets/ (and icon.png beside it) is made by tools/assets from the sources below.

Noto Emoji
  Copyright 2013 Google LLC. Licensed under the Apache License, Version 2.0 (LICENSE-Apache-2.0.txt).
  https://github.com/googlefonts/noto-emoji, taken from the npm package @iconify-json/noto 1.2.9.
  Used for the object pictures, the category cards, the info and help cards, the loading picture,
  the logo and the application icon. All of these pictures were rendered to PNG, and the silhouettes
  ("_off" pictures) are the same shapes filled with one colour, so every picture is a modified work.
  Besides that, the following object pictures were changed further (recoloured, mirrored, cut,
  combined, resized to sit inside the frame) or drawn by us, with Noto's style as the model:
${changed.map((n) => `    ${n}`).join('\n')}

Material Design Icons
  Copyright Pictogrammers. Licensed under the Apache License, Version 2.0 (LICENSE-Apache-2.0.txt).
  https://github.com/Templarian/MaterialDesign, taken from the npm package @iconify-json/mdi 1.2.3.
  Used, modified (recoloured, set on round buttons), for the arrows, the buttons and the tick.

Andika
  Copyright (c) 2004-2022 SIL International, with Reserved Font Names "Andika" and "SIL".
  Licensed under the SIL Open Font License, Version 1.1 (LICENSE-OFL-1.1.txt).
  The font itself is not shipped; text set in it is drawn into the cards, the info and help cards,
  the loading picture and the logo.

Our own work
  The backgrounds, bars, score stars, card frames and the drawn objects listed above, and all
  sounds (synthesised with SoX), are made by the Quillfen developers for this game.
`;
}

function writeCredits(assetsDir) {
  fs.writeFileSync(path.join(assetsDir, 'CREDITS'), credits());
  fs.copyFileSync(APACHE, path.join(assetsDir, 'LICENSE-Apache-2.0.txt'));
  fs.writeFileSync(path.join(assetsDir, 'LICENSE-OFL-1.1.txt'), oflText());
}

module.exports = { writeCredits };
