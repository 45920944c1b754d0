'use strict';
const { layer, clipTo, place, dropFills } = require('../lib/picture');
const { shiftHue, swapColours, mapColours } = require('../lib/colour');

const RED = [330, 20];
const YELLOW = [35, 60];

// The articulated lorry's cab and wheels without its box trailer (the trailer starts at x 54, the wheels at y 100).
const lorryCabAndWheels = () => clipTo(layer('articulated-lorry'), [[0, 0, 54, 128], [0, 100, 128, 28]]);

const chassis = '<rect x="50" y="95" width="76" height="7" rx="2" fill="#5f6368"/>';

const petrolTank =
  '<rect x="56" y="52" width="70" height="44" rx="22" fill="#e8ecef" stroke="#9aa3ab" stroke-width="2"/>' +
  '<rect x="57" y="69" width="68" height="9" fill="#e53935"/>' +
  '<rect x="72" y="45" width="14" height="8" rx="2" fill="#9aa3ab"/><rect x="98" y="45" width="14" height="8" rx="2" fill="#9aa3ab"/>';

// Two open decks with small cars, as on a car transporter.
function carDecks() {
  const frame =
    '<rect x="54" y="62" width="72" height="5" fill="#546e7a"/><rect x="54" y="95" width="72" height="5" fill="#546e7a"/>' +
    '<rect x="56" y="40" width="4" height="58" fill="#546e7a"/><rect x="122" y="40" width="4" height="58" fill="#546e7a"/>' +
    '<rect x="89" y="62" width="4" height="36" fill="#546e7a"/>';
  const car = (name, dx, dy) => layer(name, { dx, dy, scale: 0.3 });
  return frame + car('automobile', 10, -12) + car('sport-utility-vehicle', 43, -12) + car('automobile', 10, 21) + car('racing-car', 43, 21);
}

// A road sweeper: the fire engine without its ladder, painted orange, with a round brush at the front.
function roadSweeper() {
  const body = clipTo(layer('fire-engine', { edit: (b) => shiftHue(b, RED, 28, { light: 1.05 }) }), [[0, 0, 44, 128], [0, 45, 128, 83]]);
  const bristles = [0, 30, 60, 90, 120, 150].map((a) => `<rect x="-1" y="-13" width="2" height="26" fill="#8d6e63" transform="rotate(${a})"/>`).join('');
  return body + `<g transform="translate(15 110)"><circle r="13" fill="#ffca28" stroke="#f9a825" stroke-width="2"/>${bristles}<circle r="4" fill="#5d4037"/></g>`;
}

// An oil tanker: the ship's hull with only a small bridge at the stern.
function oilTanker() {
  const hull = clipTo(layer('ship', { edit: (b) => shiftHue(b, RED, 2, { light: 0.9 }) }), [[0, 84, 128, 44], [84, 52, 28, 40]]);
  const pipes = '<rect x="14" y="80" width="68" height="5" fill="#78909c"/><rect x="22" y="73" width="4" height="8" fill="#78909c"/>' +
    '<rect x="44" y="73" width="4" height="8" fill="#78909c"/><rect x="66" y="73" width="4" height="8" fill="#78909c"/>';
  return place(hull + pipes, { dy: -12 });
}

// An ice-cream van: the ambulance in pastel colours without its cross or siren, with a serving hatch under a
// striped awning and a cone on its roof, all inside the frame.
function iceCreamVan() {
  const body = swapColours(dropFills(layer('ambulance'), ['#1e86fe', '#fa2b23', '#dd0f26', '#ff5b5e']),
    { '#e1e1e1': '#fce4ec', '#c9c9c9': '#f8bbd0', '#d70617': '#ec407a' });
  const awning = [0, 1, 2, 3, 4].map((i) => `<path d="M${74 + i * 8} 44 h8 v6 a4 4 0 0 1 -8 0 Z" fill="${i % 2 ? '#fafafa' : '#f06292'}"/>`).join('');
  const hatch = '<rect x="76" y="50" width="36" height="24" rx="2" fill="#fff8e1" stroke="#ad1457" stroke-width="2"/>' +
    '<path d="M84 60 L88 72 L92 60 Z" fill="#d7a15a"/><circle cx="88" cy="58" r="4.5" fill="#f48fb1"/>' +
    '<path d="M98 60 L102 72 L106 60 Z" fill="#d7a15a"/><circle cx="102" cy="58" r="4.5" fill="#fff59d"/>';
  return place(body + hatch + awning, { scale: 0.9, dy: 4 }) + layer('soft-ice-cream', { dx: -12, dy: -38, scale: 0.38, rotate: -8 });
}

module.exports = {
  aeroplane: () => layer('small-airplane'),
  bike: () => layer('bicycle'),
  // A black cab, keeping the taxi sign, tall and narrow as a cab is: the police car's front view is low and wide.
  blackCar: () => layer('oncoming-taxi', { scale: 0.8, scaleY: 0.98, edit: (b) => mapColours(b, (c) => (c.h >= 35 && c.h <= 60 && c.s > 0.4 && c.l < 0.75 ? { h: 220, s: 0.1, l: c.l * 0.15 } : null)) }),
  blueCar: () => layer('sport-utility-vehicle'),
  coach: () => layer('bus'),
  ferry: () => layer('ferry'),
  greenCar: () => layer('pickup-truck', { edit: (b) => shiftHue(b, [340, 40], 125, { sat: 0.75, light: 0.85 }) }),
  helicopter: () => layer('helicopter'),
  icecream: iceCreamVan,
  jet: () => layer('airplane'),
  lorry: () => layer('articulated-lorry'),
  // Navy paint; the light bar stays so its outline differs from the yellow and black cars.
  navyCar: () => layer('oncoming-police-car', { scaleY: 0.78, dy: 12, edit: (b) => mapColours(b, (c) => (c.s < 0.15 && c.l < 0.45 && c.l > 0.15 ? { h: 225, s: 0.6, l: c.l * 0.9 } : null)) }),
  orangeCar: () => layer('racing-car', { edit: (b) => shiftHue(b, RED, 28, { light: 1.05 }) }),
  petrolTanker: () => lorryCabAndWheels() + chassis + petrolTank,
  // Facing the other way from the blue car, and smaller: the two side views share one outline otherwise.
  redCar: () => layer('automobile', { mirror: true, scale: 0.9, dy: 4 }),
  removalVan: () => layer('delivery-truck'),
  roadCleaner: roadSweeper,
  // A long, low silver saloon: the police car without light bar or livery, facing the other way.
  sedan: () =>
    place(clipTo(layer('police-car', { mirror: true, edit: (b) => swapColours(b, { '#474c4f': '#9ea7b3', '#535456': '#8d96a3', '#e3e3e1': '#9ea7b3' }) }),
      [[0, 49, 128, 79]]), { scaleY: 0.86, dy: 10 }),
  tanker: oilTanker,
  taxi: () => layer('taxi'),
  train: () => layer('locomotive'),
  transit: () => layer('minibus'),
  transporter: () => lorryCabAndWheels() + carDecks(),
  // Smaller than the police car, whose front view it shares.
  yellowCar: () => layer('oncoming-automobile', { scale: 0.88, dy: 6, edit: (b) => shiftHue(b, RED, 48, { light: 1.2 }) }),
};
