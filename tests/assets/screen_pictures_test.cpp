// The committed screen pictures are drawn whole: none has an opaque pixel on its edge but the bars and the
// score strips on the bottom bar, which span the window. The generator's self-check measures the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PictureFairness.h"
#include "kit/BitmapData.h"
#include "kit/Files.h"

namespace quillfen {
namespace {

namespace fs = std::filesystem;

bool spansTheWindow(const std::string& name) {
  return name == "ui_topToolbarBG.png" || name == "ui_bottomToolbarBG.png" || name.starts_with("score_");
}

// Relative to the repository: the application icon and every PNG of the cards and the interface.
std::vector<std::string> screenPictures() {
  std::set<std::string> found{"icon.png"};
  for (const std::string folder : {"assets/images/cards", "assets/images/ui"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(QUILLFEN_SOURCE_DIR) / folder)) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".png" && !spansTheWindow(name)) found.insert(folder + "/" + name);
    }
  }
  return {found.begin(), found.end()};
}

TEST(ScreenPictures, NoneButTheBarsHasAnOpaquePixelOnItsEdge) {
  const std::vector<std::string> pictures = screenPictures();
  ASSERT_GT(pictures.size(), 20u);
  kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
  for (const std::string& file : pictures) {
    const auto picture = kit::BitmapData::load(file);
    ASSERT_TRUE(picture) << file;
    EXPECT_EQ(fairness::edgePixels(*picture), 0) << file;
  }
  kit::Files::setRoot("");
}

}  // namespace
}  // namespace quillfen
