'use strict';
// The game's categories and object names; each name is the file-name stem of the object's pictures.
module.exports = [
  { key: 'fruit', names: ['apricot', 'banana', 'grapes', 'greenApple', 'lemon', 'lime', 'mango', 'melon', 'orange', 'peach', 'pear', 'plum', 'pomegranate', 'raspberry', 'redApple', 'redCherries', 'strawberry', 'yellowCherries'] },
  { key: 'transport', names: ['aeroplane', 'bike', 'blackCar', 'blueCar', 'coach', 'ferry', 'greenCar', 'helicopter', 'icecream', 'jet', 'lorry', 'navyCar', 'orangeCar', 'petrolTanker', 'redCar', 'removalVan', 'roadCleaner', 'sedan', 'tanker', 'taxi', 'train', 'transit', 'transporter', 'yellowCar'] },
  { key: 'music', names: ['accordian', 'acousticGuitar', 'bagpipe', 'banjo', 'cello', 'drum', 'glockenspiel', 'guitar', 'harp', 'keyboard', 'mic', 'note', 'piano', 'recorders', 'sax', 'stand', 'trumpet', 'violin'] },
  { key: 'ocean', names: ['anchor', 'boatWheel', 'clams', 'compass', 'crab', 'diver', 'dolphin', 'fishHooks', 'fish', 'greenFish', 'lifeRing', 'lobster', 'nemo', 'octopus', 'orangeFish', 'porthole', 'prawns', 'seahorse', 'shell', 'squid', 'starfish', 'tuna'] },
  { key: 'veg', names: ['asparagus', 'aubergine', 'beetroot', 'cabbage', 'carrot', 'chillis', 'corn', 'cucumber', 'garlic', 'mushroom', 'onion', 'peas', 'pepper', 'potatoe', 'pumpkin', 'radish', 'squash', 'tomatoe'] },
  { key: 'garden', names: ['beetle', 'bee', 'butterfly', 'caterpilla', 'dragonfly', 'flowerPot', 'fly', 'gloves', 'grasshopper', 'hose', 'ladybird', 'pinkFlower', 'plant', 'pots', 'redFlower', 'spider', 'tools', 'wateringCan', 'wellies', 'wheelbarrow'] },
  { key: 'buildingSite', names: ['axe', 'construction10', 'construction11', 'construction12', 'construction1', 'construction2', 'construction3', 'construction4', 'construction5', 'construction6', 'construction7', 'construction8', 'construction9', 'drill', 'fork', 'gloves', 'hammer', 'hardHat', 'screwDriver', 'spade', 'spanner', 'tapeMeasure', 'trowel', 'vernierCalliper'] },
  { key: 'weather', names: ['Cloudy', 'Cold', 'Drizzle', 'Hot', 'Lightning', 'Overcast2', 'Rainbow', 'Raining', 'Rain', 'Sleet', 'Snowing', 'Snow', 'Summer', 'Windy', 'Wind'] },
];
