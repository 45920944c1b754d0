/*
 * Holds the eight categories of board objects with their picture stems, built on the first call
 * and kept until the program ends. Each stem becomes part of four paths that the asset table
 * registers and that the data check requires. An entry here with no files behind it therefore
 * makes the program fail at start with a missing-files message.
 */
#include "shell/CategoryNames.h"

namespace quillfen {

const std::vector<CategoryNames>& categoryNames() {
  // This is a function-local static, so it is built on first use and the returned reference stays
  // valid afterwards. The lists hold 18, 24, 18, 22, 18, 20, 24 and 15 names, which is 159 names
  // and 636 pictures in all. Within each list, the order is the order in which the pictures are
  // registered.
  static const std::vector<CategoryNames> categories = {
      {"fruit",
       {"apricot", "banana", "grapes", "greenApple", "lemon", "lime", "mango", "melon", "orange", "peach",
        "pear", "plum", "pomegranate", "raspberry", "redApple", "redCherries", "strawberry",
        "yellowCherries"}},
      {"transport", {"aeroplane", "bike",         "blackCar", "blueCar",    "coach",       "ferry",
                     "greenCar",  "helicopter",   "icecream", "jet",        "lorry",       "navyCar",
                     "orangeCar", "petrolTanker", "redCar",   "removalVan", "roadCleaner", "sedan",
                     "tanker",    "taxi",         "train",    "transit",    "transporter", "yellowCar"}},
      {"music",
       {"accordian", "acousticGuitar", "bagpipe", "banjo", "cello", "drum", "glockenspiel", "guitar", "harp",
        "keyboard", "mic", "note", "piano", "recorders", "sax", "stand", "trumpet", "violin"}},
      {"ocean",
       {"anchor", "boatWheel", "clams",    "compass", "crab",     "diver",   "dolphin",    "fishHooks",
        "fish",   "greenFish", "lifeRing", "lobster", "nemo",     "octopus", "orangeFish", "porthole",
        "prawns", "seahorse",  "shell",    "squid",   "starfish", "tuna"}},
      {"veg",
       {"asparagus", "aubergine", "beetroot", "cabbage", "carrot", "chillis", "corn", "cucumber", "garlic",
        "mushroom", "onion", "peas", "pepper", "potatoe", "pumpkin", "radish", "squash", "tomatoe"}},
      {"garden", {"beetle",    "bee",         "butterfly", "caterpilla",  "dragonfly",  "flowerPot",  "fly",
                  "gloves",    "grasshopper", "hose",      "ladybird",    "pinkFlower", "plant",      "pots",
                  "redFlower", "spider",      "tools",     "wateringCan", "wellies",    "wheelbarrow"}},
      {"buildingSite",
       {"axe",           "construction10", "construction11", "construction12", "construction1",
        "construction2", "construction3",  "construction4",  "construction5",  "construction6",
        "construction7", "construction8",  "construction9",  "drill",          "fork",
        "gloves",        "hammer",         "hardHat",        "screwDriver",    "spade",
        "spanner",       "tapeMeasure",    "trowel",         "vernierCalliper"}},
      {"weather",
       {"Cloudy", "Cold", "Drizzle", "Hot", "Lightning", "Overcast2", "Rainbow", "Raining", "Rain", "Sleet",
        "Snowing", "Snow", "Summer", "Windy", "Wind"}},
  };
  return categories;
}

}  // namespace quillfen
