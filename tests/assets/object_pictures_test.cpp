// The committed object pictures keep the board fair: a turned (wrong) picture never covers its silhouette
// like the upright one nor looks like it in the tray, two objects that can share a board never have one
// outline (nor one outline mirrored), no picture is cut at its edge, and a placed picture never looks like
// its own empty silhouette. The generator's self-check measures the same way.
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
  std::shared_ptr<kit::BitmapData> trayPicture;
};

// Every object of every category: the random mix draws from all of them, so any two may share a board.
const std::vector<ObjectPicture>& objectPictures() {
  static const std::vector<ObjectPicture> pictures = [] {
    kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
    std::vector<ObjectPicture> all;
    for (const CategoryNames& category : categoryNames()) {
      for (const std::string& name : category.names) {
        const std::string base = "assets/images/objects/" + category.key + "/" + name;
        const std::string trayBase = "assets/images/icons/" + category.key + "/" + name;
        all.push_back({category.key + "/" + name, base, kit::BitmapData::load(base + "_on.png"),
                       kit::BitmapData::load(trayBase + "_on.png")});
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
      ASSERT_TRUE(object.trayPicture) << object.id;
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

// At tray size a child tells a turned copy by its whole shape, so a small stalk or highlight is not enough.
TEST_F(ObjectPictures, NoWrongTrayPictureLooksUpright) {
  const std::vector<double> turns{36, 72, 108, 144, 180, 216, 252, 288, 324};
  for (const ObjectPicture& object : objectPictures()) {
    const std::vector<double> overlaps = fairness::blurredTurnOverlaps(*object.trayPicture, turns);
    for (std::size_t k = 0; k < turns.size(); ++k)
      EXPECT_LT(overlaps[k], kMostOverlap) << object.id << " turned " << turns[k];
  }
}

// Young children take a shape and its mirror image for one shape, so mirrored outlines must differ too.
TEST_F(ObjectPictures, NoTwoObjectsThatCanShareABoardHaveOneOutlineAsDrawnOrMirrored) {
  std::vector<std::vector<std::uint64_t>> outlines;
  std::vector<std::vector<std::uint64_t>> mirroredOutlines;
  for (const ObjectPicture& object : objectPictures()) {
    const Mask mask = fairness::maskOf(*object.picture);
    outlines.push_back(fairness::centredOutline(mask));
    mirroredOutlines.push_back(fairness::centredOutline(fairness::mirrored(mask)));
  }
  const auto& objects = objectPictures();
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    for (std::size_t j = i + 1; j < outlines.size(); ++j) {
      EXPECT_LT(fairness::outlineOverlap(outlines[i], outlines[j]), kMostOverlap)
          << objects[i].id << " and " << objects[j].id;
      EXPECT_LT(fairness::outlineOverlap(outlines[i], mirroredOutlines[j]), kMostOverlap)
          << objects[i].id << " and " << objects[j].id << " mirrored";
    }
  }
}

TEST_F(ObjectPictures, NoPictureIsCutAtItsEdge) {
  kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
  for (const ObjectPicture& object : objectPictures()) {
    const std::string trayBase = "assets/images/icons/" + object.id;
    for (const std::string& file :
         {object.base + "_on.png", object.base + "_off.png", trayBase + "_on.png", trayBase + "_off.png"}) {
      const auto picture = kit::BitmapData::load(file);
      ASSERT_TRUE(picture) << file;
      EXPECT_EQ(fairness::edgePixels(*picture), 0) << file;
    }
  }
  kit::Files::setRoot("");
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

TEST(FairnessMeasures, AMirroredOutlineIsTheShapeFlippedLeftToRight) {
  const Mask flag = drawnMask({"###.", "#...", "#...", "...."});
  const Mask flipped = drawnMask({".###", "...#", "...#", "...."});
  EXPECT_EQ(fairness::mirrored(flag).opaque, flipped.opaque);
  EXPECT_DOUBLE_EQ(fairness::outlineOverlap(fairness::centredOutline(fairness::mirrored(flag)),
                                            fairness::centredOutline(flipped)),
                   1.0);
}

TEST(FairnessMeasures, OnlyOpaquePixelsOnTheOutermostRowsAndColumnsCountAsEdge) {
  // 3 x 3: opaque corner, half-transparent edge pixel, opaque centre.
  const kit::BitmapData picture(3, 3, {0xFF000000, 0x7F000000, 0, 0, 0xFF000000, 0, 0, 0, 0});
  EXPECT_EQ(fairness::edgePixels(picture), 1);
}

// A disc turned about its centre of mass is itself wherever it sits in its frame; an L turned half-way is
// not.
TEST(FairnessMeasures, ATurnedTrayPictureIsComparedAboutItsCentreOfMass) {
  const auto drawn = [](const auto& inside) {
    std::vector<std::uint32_t> pixels(81 * 81);
    for (int y = 0; y < 81; ++y)
      for (int x = 0; x < 81; ++x) pixels[y * 81 + x] = inside(x + 0.5, y + 0.5) ? 0xFF000000 : 0;
    return kit::BitmapData(81, 81, std::move(pixels));
  };
  const kit::BitmapData offCentreDisc =
      drawn([](double x, double y) { return (x - 30) * (x - 30) + (y - 50) * (y - 50) < 20 * 20; });
  const kit::BitmapData letterL = drawn([](double x, double y) {
    return (x > 10 && x < 22 && y > 10 && y < 70) || (x > 10 && x < 60 && y > 58 && y < 70);
  });
  for (const double overlap : fairness::blurredTurnOverlaps(offCentreDisc, {36, 180, 324}))
    EXPECT_GT(overlap, 0.97);
  EXPECT_LT(fairness::blurredTurnOverlaps(letterL, {180})[0], 0.5);
}

TEST(FairnessMeasures, OnlyOpaquePixelsNearTheColourCount) {
  // The second pixel is 30 away in blue; the third is half transparent.
  const kit::BitmapData picture(2, 2, {0xFF3B4252, 0xFF3B4270, 0x7F3B4252, 0xFFFF0000});
  EXPECT_DOUBLE_EQ(fairness::shareNearColour(picture, 0x3B4252), 2.0 / 3);
}

}  // namespace
}  // namespace quillfen
