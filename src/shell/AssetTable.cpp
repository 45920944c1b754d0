#include "shell/AssetTable.h"

#include <initializer_list>

namespace quillfen {

namespace {

using Names = std::initializer_list<const char*>;

struct PictureFolder {
  const char* key;
  Names names;
};

// The object pictures of every category, under the same folder names and object names that the board asks
// for.
const PictureFolder kPictureFolders[] = {
    {"fruit",
     {"apricot", "banana", "grapes", "greenApple", "lemon", "lime", "mango", "melon", "orange", "peach",
      "pear", "plum", "pomegranate", "raspberry", "redApple", "redCherries", "strawberry", "yellowCherries"}},
    {"transport", {"aeroplane", "bike",         "blackCar", "blueCar",    "coach",       "ferry",
                   "greenCar",  "helicopter",   "icecream", "jet",        "lorry",       "navyCar",
                   "orangeCar", "petrolTanker", "redCar",   "removalVan", "roadCleaner", "sedan",
                   "tanker",    "taxi",         "train",    "transit",    "transporter", "yellowCar"}},
    {"music",
     {"accordian", "acousticGuitar", "bagpipe", "banjo", "cello", "drum", "glockenspiel", "guitar", "harp",
      "keyboard", "mic", "note", "piano", "recorders", "sax", "stand", "trumpet", "violin"}},
    {"ocean", {"anchor", "boatWheel", "clams",    "compass", "crab",     "diver",   "dolphin",    "fishHooks",
               "fish",   "greenFish", "lifeRing", "lobster", "nemo",     "octopus", "orangeFish", "porthole",
               "prawns", "seahorse",  "shell",    "squid",   "starfish", "tuna"}},
    {"veg",
     {"asparagus", "aubergine", "beetroot", "cabbage", "carrot", "chillis", "corn", "cucumber", "garlic",
      "mushroom", "onion", "peas", "pepper", "potatoe", "pumpkin", "radish", "squash", "tomatoe"}},
    {"garden", {"beetle",    "bee",         "butterfly", "caterpilla",  "dragonfly",  "flowerPot",  "fly",
                "gloves",    "grasshopper", "hose",      "ladybird",    "pinkFlower", "plant",      "pots",
                "redFlower", "spider",      "tools",     "wateringCan", "wellies",    "wheelbarrow"}},
    {"buildingSite", {"axe",           "construction10", "construction11", "construction12", "construction1",
                      "construction2", "construction3",  "construction4",  "construction5",  "construction6",
                      "construction7", "construction8",  "construction9",  "drill",          "fork",
                      "gloves",        "hammer",         "hardHat",        "screwDriver",    "spade",
                      "spanner",       "tapeMeasure",    "trowel",         "vernierCalliper"}},
    {"weather",
     {"Cloudy", "Cold", "Drizzle", "Hot", "Lightning", "Overcast2", "Rainbow", "Raining", "Rain", "Sleet",
      "Snowing", "Snow", "Summer", "Windy", "Wind"}},
};

void addFiles(std::vector<std::pair<std::string, std::string>>& table, const std::string& folder, Names files,
              const char* type) {
  for (const char* file : files) table.emplace_back(folder + file, type);
}

// Tray icons, then board objects: silhouette and colour picture of each name in turn.
void addObjectPictures(std::vector<std::pair<std::string, std::string>>& table, const PictureFolder& folder) {
  for (const char* base : {"assets/images/icons/", "assets/images/objects/"})
    for (const char* name : folder.names)
      for (const char* suffix : {"_off.png", "_on.png"})
        table.emplace_back(std::string(base) + folder.key + "/" + name + suffix, "image");
}

}  // namespace

std::vector<std::pair<std::string, std::string>> assetTable() {
  std::vector<std::pair<std::string, std::string>> table;
  addFiles(table, "assets/images/backgrounds/", {"gameBG.jpg", "introBG.jpg"}, "image");
  addFiles(table, "assets/images/cards/",
           {"building.png", "buildingSite.png", "fruit.png", "garden.png", "help.png", "info.png",
            "music.png", "ocean.png", "random.png", "trans.png", "trans2.png", "transport.png",
            "vegetables.png", "weather.png"},
           "image");
  addFiles(table, "assets/images/ui/",
           {"loading.png",        "score_0_6.png", "score_1_6.png", "score_2_6.png", "score_3_6.png",
            "score_4_6.png",      "score_5_6.png", "score_6_6.png", "tick.png",      "ui_bottomToolbarBG.png",
            "ui_close.png",       "ui_exit.png",   "ui_help.png",   "ui_info.png",   "ui_left.png",
            "ui_logo.png",        "ui_play.png",   "ui_reset.png",  "ui_right.png",  "ui_shuffle.png",
            "ui_topToolbarBG.png"},
           "image");
  addObjectPictures(table, kPictureFolders[0]);
  addFiles(table, "assets/sounds/",
           {"applause.wav", "buttonTap.wav", "buttonTap2.wav", "pickUp.wav", "putDown.wav", "reward1.wav",
            "reward2.wav", "swoosh.wav"},
           "sound");
  addFiles(table, "", {"icon.png"}, "image");
  // The other categories' pictures follow, in the order their lists are built (ocean before veg).
  for (const PictureFolder& folder : kPictureFolders)
    if (std::string(folder.key) != "fruit") addObjectPictures(table, folder);
  return table;
}

}  // namespace quillfen
