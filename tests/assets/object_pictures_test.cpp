// The committed object pictures keep the board fair: a turned (wrong) picture never covers its silhouette
// like the upright one, two objects that can share a board never have one outline, and a placed picture
// never looks like its own empty silhouette. The generator's self-check measures the same way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PictureFairness.h"
#include "kit/BitmapData.h"
#include "kit/Files.h"
#include "shell/CategoryNames.h"

namespace quillfen {
namespace {

using fairness::Mask;

constexpr double kMostOverlap = 0.85;
constexpr double kMostSilhouetteColour = 0.5;

struct ObjectPicture {
  std::string id;
  std::string base;
  std::shared_ptr<kit::BitmapData> picture;
};

// Every object of every category: the random mix draws from all of them, so any two may share a board.
const std::vector<ObjectPicture>& objectPictures() {
  static const std::vector<ObjectPicture> pictures = [] {
    kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
    std::vector<ObjectPicture> all;
    for (const CategoryNames& category : categoryNames()) {
      for (const std::string& name : category.names) {
        const std::string base = "assets/images/objects/" + category.key + "/" + name;
        all.push_back({category.key + "/" + name, base, kit::BitmapData::load(base + "_on.png")});
      }
    }
    kit::Files::setRoot("");
    return all;
  }();
  return pictures;
}

class ObjectPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const ObjectPicture& object : objectPictures()) {
      ASSERT_TRUE(object.picture) << object.id;
      ASSERT_EQ(object.picture->width(), object.picture->height()) << object.id;
    }
  }
};

TEST_F(ObjectPictures, NoWrongPictureLooksUpright) {
  for (const ObjectPicture& object : objectPictures()) {
    const Mask mask = fairness::maskOf(*object.picture);
    for (int k = 1; k <= 9; ++k) {
      EXPECT_LT(fairness::rotationOverlap(mask, k * 36), kMostOverlap) << object.id << " turned " << k * 36;
    }
  }
}

TEST_F(ObjectPictures, NoTwoObjectsThatCanShareABoardHaveOneOutline) {
  std::vector<std::vector<std::uint64_t>> outlines;
  for (const ObjectPicture& object : objectPictures())
    outlines.push_back(fairness::centredOutline(fairness::maskOf(*object.picture)));
  const auto& objects = objectPictures();
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    for (std::size_t j = i + 1; j < outlines.size(); ++j) {
      EXPECT_LT(fairness::outlineOverlap(outlines[i], outlines[j]), kMostOverlap)
          << objects[i].id << " and " << objects[j].id;
    }
  }
}

TEST_F(ObjectPictures, APlacedPictureDoesNotLookLikeItsEmptySilhouette) {
  kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
  for (const ObjectPicture& object : objectPictures()) {
    const auto silhouette = kit::BitmapData::load(object.base + "_off.png");
    ASSERT_TRUE(silhouette) << object.id;
    std::uint32_t silhouetteColour = 0;
    for (const std::uint32_t argb : silhouette->pixels()) {
      if ((argb >> 24) >= 128) {
        silhouetteColour = argb & 0xFFFFFF;
        break;
      }
    }
    EXPECT_LT(fairness::shareNearColour(*object.picture, silhouetteColour), kMostSilhouetteColour)
        << object.id;
  }
}

// The measures themselves, on small drawn masks.
Mask drawnMask(const std::vector<std::string>& rows) {
  Mask mask{static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows)
    for (const char c : row) mask.opaque.push_back(c == '#' ? 1 : 0);
  return mask;
}

TEST(FairnessMeasures, ASymmetricShapeCoversItselfTurnedAndAOneSidedOneDoesNot) {
  const Mask bar = drawnMask({"......", "......", "######", "######", "......", "......"});
  const Mask flag = drawnMask({"###...", "###...", "#.....", "#.....", "#.....", "#....."});
  EXPECT_DOUBLE_EQ(fairness::rotationOverlap(bar, 180), 1.0);
  EXPECT_DOUBLE_EQ(fairness::rotationOverlap(bar, 90), 4.0 / 20);
  EXPECT_DOUBLE_EQ(fairness::rotationOverlap(flag, 180), 0.0);
}

TEST(FairnessMeasures, OutlinesAreComparedCentredSoWhereAPictureSitsDoesNotMatter) {
  const Mask left = drawnMask({"##..", "##..", "#...", "...."});
  const Mask right = drawnMask({"....", "..##", "..##", "..#."});
  const Mask other = drawnMask({"....", ".##.", ".##.", "..#."});
  EXPECT_DOUBLE_EQ(fairness::outlineOverlap(fairness::centredOutline(left), fairness::centredOutline(right)),
                   1.0);
  EXPECT_DOUBLE_EQ(fairness::outlineOverlap(fairness::centredOutline(left), fairness::centredOutline(other)),
                   4.0 / 6);
}

TEST(FairnessMeasures, OnlyOpaquePixelsNearTheColourCount) {
  // The second pixel is 30 away in blue; the third is half transparent.
  const kit::BitmapData picture(2, 2, {0xFF3B4252, 0xFF3B4270, 0x7F3B4252, 0xFFFF0000});
  EXPECT_DOUBLE_EQ(fairness::shareNearColour(picture, 0x3B4252), 2.0 / 3);
}

}  // namespace
}  // namespace quillfen
