#include "home/ContentLists.h"

#include <initializer_list>
#include <memory>

namespace quillfen {

namespace {

ContentList makeList(std::initializer_list<const char*> names) {
  ContentList list;
  list.reserve(names.size());
  for (const char* name : names) list.push_back(std::make_shared<const ContentEntry>(ContentEntry{name}));
  return list;
}

void appendWithFolder(ContentList& mix, const std::string& key, const ContentList& list) {
  for (const auto& entry : list)
    mix.push_back(std::make_shared<const ContentEntry>(ContentEntry{key + "/" + entry->name}));
}

}  // namespace

const ContentList* ContentLists::forKey(const std::string& key) const {
  if (key == "fruit") return &fruit;
  if (key == "transport") return &transport;
  if (key == "music") return &music;
  if (key == "ocean") return &ocean;
  if (key == "veg") return &veg;
  if (key == "garden") return &garden;
  if (key == "buildingSite") return &buildingSite;
  if (key == "weather") return &weather;
  if (key == "random") return &random;
  return nullptr;
}

ContentLists buildContentLists() {
  ContentLists lists;
  lists.fruit = makeList({"apricot", "banana", "grapes", "greenApple", "lemon", "lime", "mango", "melon",
                          "orange", "peach", "pear", "plum", "pomegranate", "raspberry", "redApple",
                          "redCherries", "strawberry", "yellowCherries"});
  lists.transport =
      makeList({"aeroplane", "bike",         "blackCar", "blueCar",    "coach",       "ferry",
                "greenCar",  "helicopter",   "icecream", "jet",        "lorry",       "navyCar",
                "orangeCar", "petrolTanker", "redCar",   "removalVan", "roadCleaner", "sedan",
                "tanker",    "taxi",         "train",    "transit",    "transporter", "yellowCar"});
  lists.music = makeList({"accordian", "acousticGuitar", "bagpipe", "banjo", "cello", "drum", "glockenspiel",
                          "guitar", "harp", "keyboard", "mic", "note", "piano", "recorders", "sax", "stand",
                          "trumpet", "violin"});
  lists.ocean = makeList({"anchor",  "boatWheel", "clams",      "compass",   "crab",     "diver",
                          "dolphin", "fishHooks", "fish",       "greenFish", "lifeRing", "lobster",
                          "nemo",    "octopus",   "orangeFish", "porthole",  "prawns",   "seahorse",
                          "shell",   "squid",     "starfish",   "tuna"});
  lists.veg = makeList({"asparagus", "aubergine", "beetroot", "cabbage", "carrot", "chillis", "corn",
                        "cucumber", "garlic", "mushroom", "onion", "peas", "pepper", "potatoe", "pumpkin",
                        "radish", "squash", "tomatoe"});
  lists.garden =
      makeList({"beetle",    "bee",         "butterfly", "caterpilla",  "dragonfly",  "flowerPot",  "fly",
                "gloves",    "grasshopper", "hose",      "ladybird",    "pinkFlower", "plant",      "pots",
                "redFlower", "spider",      "tools",     "wateringCan", "wellies",    "wheelbarrow"});
  lists.buildingSite =
      makeList({"axe",           "construction10", "construction11", "construction12", "construction1",
                "construction2", "construction3",  "construction4",  "construction5",  "construction6",
                "construction7", "construction8",  "construction9",  "drill",          "fork",
                "gloves",        "hammer",         "hardHat",        "screwDriver",    "spade",
                "spanner",       "tapeMeasure",    "trowel",         "vernierCalliper"});
  lists.weather = makeList({"Cloudy", "Cold", "Drizzle", "Hot", "Lightning", "Overcast2", "Rainbow",
                            "Raining", "Rain", "Sleet", "Snowing", "Snow", "Summer", "Windy", "Wind"});

  appendWithFolder(lists.random, "fruit", lists.fruit);
  appendWithFolder(lists.random, "transport", lists.transport);
  appendWithFolder(lists.random, "music", lists.music);
  appendWithFolder(lists.random, "ocean", lists.ocean);
  appendWithFolder(lists.random, "veg", lists.veg);
  appendWithFolder(lists.random, "garden", lists.garden);
  appendWithFolder(lists.random, "buildingSite", lists.buildingSite);
  appendWithFolder(lists.random, "weather", lists.weather);
  return lists;
}

}  // namespace quillfen
