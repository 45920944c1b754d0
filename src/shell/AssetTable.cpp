/*
 * Builds the catalogue's fixed list of (id, type) pairs: backgrounds, cards, interface pictures,
 * the fruit pictures, sounds, the icon, and then the other categories' pictures. Each id is the
 * file path itself, made by plain concatenation of folder and file name, and the order of this
 * list is the order in which the ids are registered.
 */
#include "shell/AssetTable.h"

#include <initializer_list>

#include "shell/CategoryNames.h"

namespace quillfen {

namespace {

using Names = std::initializer_list<const char*>;

void addFiles(std::vector<std::pair<std::string, std::string>>& table, const std::string& folder, Names files,
              const char* type) {
  // No separator is added, so each folder string must end with a slash; the empty folder leaves
  // the bare name, as for icon.png.
  for (const char* file : files) table.emplace_back(folder + file, type);
}

// Tray icons, then board objects: silhouette and colour picture of each name in turn.
void addObjectPictures(std::vector<std::pair<std::string, std::string>>& table,
                       const CategoryNames& category) {
  // Each name gives four pictures, so fruit's 18 names give 72 entries, from
  // assets/images/icons/fruit/apricot_off.png to
  // assets/images/objects/fruit/yellowCherries_on.png.
  for (const char* base : {"assets/images/icons/", "assets/images/objects/"})
    for (const std::string& name : category.names)
      for (const char* suffix : {"_off.png", "_on.png"})
        table.emplace_back(base + category.key + "/" + name + suffix, "image");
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
  // A stem listed in two categories, such as gloves in garden and buildingSite, still gives
  // distinct ids, because the category key is part of each path.
  const auto& categories = categoryNames();
  // Using front() relies on fruit staying first in categoryNames().
  addObjectPictures(table, categories.front());  // fruit
  addFiles(table, "assets/sounds/",
           {"applause.wav", "buttonTap.wav", "buttonTap2.wav", "pickUp.wav", "putDown.wav", "reward1.wav",
            "reward2.wav", "swoosh.wav"},
           "sound");
  addFiles(table, "", {"icon.png"}, "image");
  // The other categories' pictures follow, in the order their lists are built (ocean before veg).
  for (auto category = categories.begin() + 1; category != categories.end(); ++category)
    addObjectPictures(table, *category);
  return table;
}

}  // namespace quillfen
