/*
 * Checks how picturePath joins a picture's path, and which picture ids each piece class asks for.
 * Normally the base, folder, name and suffix are joined with a slash after the folder. When the
 * folder is exactly "random", the name already holds its own category and the folder is left out;
 * "Random" with a capital is kept as an ordinary folder. The PiecePictures fixture reads the
 * headless log, where the catalogue records each id it could not give.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PiecesStage.h"
#include "board/DraggableObject.h"
#include "board/GameObject.h"
#include "board/PicturePath.h"
#include "board/ScrollerObject.h"
#include "kit/Memory.h"

namespace quillfen {
namespace {

struct PathCase {
  std::string base, dir, name, suffix, expected;
};

TEST(PicturePath, JoinsBaseCategoryNameAndSuffixExceptForRandomNames) {
  // The third and fourth cases show "random" dropped in favour of the category inside the name;
  // the last case shows the match is case-sensitive.
  const std::vector<PathCase> cases = {
      {"assets/images/objects/", "fruit", "apricot", "_off.png",
       "assets/images/objects/fruit/apricot_off.png"},
      {"assets/images/objects/", "fruit", "apricot", "_on.png", "assets/images/objects/fruit/apricot_on.png"},
      {"assets/images/objects/", "random", "fruit/apricot", "_on.png",
       "assets/images/objects/fruit/apricot_on.png"},
      {"assets/images/icons/", "random", "weather/Wind", "_off.png",
       "assets/images/icons/weather/Wind_off.png"},
      {"assets/images/icons/", "weather", "Wind", "_on.png", "assets/images/icons/weather/Wind_on.png"},
      {"assets/images/icons/", "Random", "apricot", "_on.png", "assets/images/icons/Random/apricot_on.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(picturePath(c.base, c.dir, c.name, c.suffix), c.expected) << c.dir;
}

// The catalogue logs every id it cannot give, so an unknown name shows which ids each class asked for.
class PiecePictures : public PiecesStage {
 protected:
  // For each log line holding either base, takes the text from the base up to the line's last
  // double quote, so the id is expected to be the last quoted item on its line.
  std::vector<std::string> requestedIds() const {
    std::vector<std::string> ids;
    for (const auto& line : headless.logLines()) {
      for (const auto& base : {"assets/images/objects/", "assets/images/icons/"}) {
        const auto at = line.find(base);
        if (at != std::string::npos) ids.push_back(line.substr(at, line.rfind('"') - at));
      }
    }
    return ids;
  }
};

TEST_F(PiecePictures, EachClassAsksForItsOwnFolderAndPictures) {
  // "unicorn" is unknown, so every request is logged. In construction order: GameObject asks for
  // the objects _off and _on pictures, DraggableObject for objects _on, and ScrollerObject for
  // icons _off and _on.
  kit::make<GameObject>("fruit", entry("unicorn"), 0, 0);
  // A "random" folder with a "fruit/" name resolves to the same fruit folder as the first line.
  kit::make<DraggableObject>("random", entry("fruit/unicorn"), 1, 0);
  kit::make<ScrollerObject>("random", entry("fruit/unicorn"), 1, 0);
  EXPECT_EQ(requestedIds(), (std::vector<std::string>{
                                "assets/images/objects/fruit/unicorn_off.png",
                                "assets/images/objects/fruit/unicorn_on.png",
                                "assets/images/objects/fruit/unicorn_on.png",
                                "assets/images/icons/fruit/unicorn_off.png",
                                "assets/images/icons/fruit/unicorn_on.png",
                            }));
}

TEST_F(PiecePictures, RandomNamesFindTheRealPictures) {
  auto silhouette = kit::make<GameObject>("random", entry("fruit/apricot"), 0, 0);
  auto piece = kit::make<DraggableObject>("random", entry("fruit/apricot"), 1, 0);
  auto trayPicture = kit::make<ScrollerObject>("random", entry("fruit/apricot"), 1, 0);
  // An empty log means every id for the real apricot was found.
  EXPECT_TRUE(headless.logLines().empty());
  EXPECT_NE(silhouette->objectOff->bd, nullptr);
  EXPECT_NE(piece->objectOn->bd, nullptr);
  EXPECT_NE(trayPicture->objectOn->bd, nullptr);
}

TEST_F(PiecePictures, AnUnknownPictureStillBuildsThePieceCentredOnNothing) {
  // With no picture found, the picture has no size, so centring leaves it at 0, 0, and the
  // container is still the piece's child.
  auto piece = kit::make<DraggableObject>("fruit", entry("unicorn"), 1, 90);
  EXPECT_EQ(piece->objectOn->x(), 0);
  EXPECT_EQ(piece->objectOn->y(), 0);
  EXPECT_EQ(piece->container->parent(), piece);
}

}  // namespace
}  // namespace quillfen
