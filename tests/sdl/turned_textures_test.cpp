/*
 * Checks TurnedTextures, which keeps turned copies of pictures as surfaces and textures under a
 * byte cap. A turn counts as one entry across equivalent angles, its bytes are counted once per
 * copy, and it lives as long as its picture. Within a frame it keeps what fits and never turns the
 * same picture twice. Room is freed only once a kept turn has gone unused for a frame, as marked
 * by startFrame().
 */
#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "kit/sdl/TurnPicture.h"
#include "kit/sdl/TurnedTextures.h"

namespace {

using kit::sdl::Turn;
using kit::sdl::TurnedTextures;

class TurnedTexturesTest : public testing::Test {
 protected:
  // The bytes of one turned copy of `picture`.
  static std::size_t bytesOf(const kit::BitmapData& picture, const Turn& turn) {
    const SDL_Point size = kit::sdl::turnedSize(picture, turn);
    return std::size_t(size.x) * size.y * 4;
  }

  kit::sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888)};
  kit::sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  std::shared_ptr<kit::BitmapData> picture = fixtures::solid(10, 10, 0xFF336699);
  const Turn quarter = Turn::quantised(90, 1, 1, true);
};

TEST_F(TurnedTexturesTest, OneTurnedPicturePerAngleAndScaleCountedOnceAndDroppedWithThePicture) {
  // A 1 MiB cap is far more than a 10 x 10 picture needs, so nothing here is refused.
  TurnedTextures turned(renderer.get(), 1 << 20);
  SDL_Surface* first = turned.surface(*picture, quarter);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(turned.bytes(), bytesOf(*picture, quarter)) << "the pixels, counted once";
  // 90.01 degrees and -270 degrees quantise to the same turn as 90, so both find the first
  // surface.
  EXPECT_EQ(turned.surface(*picture, Turn::quantised(90.01, 1, 1, true)), first)
      << "a turn too small to see is the same picture";
  EXPECT_EQ(turned.surface(*picture, Turn::quantised(-270, 1, 1, true)), first);
  ASSERT_NE(turned.texture(*picture, quarter), nullptr);
  // The texture is a second copy of the pixels, doubling the byte count.
  EXPECT_EQ(turned.bytes(), 2 * bytesOf(*picture, quarter)) << "the texture, a second copy, counted once";
  EXPECT_EQ(turned.made(), 1u);

  // release() keeps entries whose picture is alive and drops the rest once it is gone.
  turned.release();
  EXPECT_EQ(turned.size(), 1u) << "a live picture keeps its turned pictures";
  picture.reset();
  turned.release();
  EXPECT_EQ(turned.size(), 0u);
  EXPECT_EQ(turned.bytes(), 0u);
}

// Room for two turns, three needed every frame: the two made first are kept, the third is never made (its
// caller draws it another way), frame after frame; once a frame and the next go by without one of the two,
// it makes room.
TEST_F(TurnedTexturesTest, FrameNeedingMoreThanTheCapKeepsWhatFitsAndTurnsNothingAgain) {
  const Turn turns[] = {quarter, Turn::quantised(180, 1, 1, true), Turn::quantised(270, 1, 1, true)};
  // A cap of 2.5 copies leaves room for two turned surfaces (2.0) but not a third (3.0).
  TurnedTextures turned(renderer.get(), bytesOf(*picture, quarter) * 5 / 2);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    turned.startFrame();
    // The second pass gets the two kept surfaces back and is still refused the third, without
    // turning anything again.
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_NE(turned.surface(*picture, turns[0]), nullptr);
      EXPECT_NE(turned.surface(*picture, turns[1]), nullptr);
      EXPECT_EQ(turned.surface(*picture, turns[2]), nullptr);
    }
    EXPECT_EQ(turned.made(), 2u) << "each picture turned at most once, and not again the next frame";
    EXPECT_LE(turned.bytes(), bytesOf(*picture, quarter) * 5 / 2);
  }

  // The first turn was used in the frame before, so it cannot yet be dropped.
  turned.startFrame();
  EXPECT_NE(turned.surface(*picture, turns[1]), nullptr);
  EXPECT_EQ(turned.surface(*picture, turns[2]), nullptr) << "the first turn was used the frame before";
  // After a frame without the first turn, its room goes to the third turn, leaving two entries and
  // three turns made in all.
  turned.startFrame();
  EXPECT_NE(turned.surface(*picture, turns[1]), nullptr);
  EXPECT_NE(turned.surface(*picture, turns[2]), nullptr) << "the first turn has gone unused for a frame";
  EXPECT_EQ(turned.made(), 3u);
  EXPECT_EQ(turned.size(), 2u);
}

TEST_F(TurnedTexturesTest, PictureLargerThanTheCapIsNeverTurned) {
  // One byte short of a single copy, so even the first turn is refused and nothing is made.
  TurnedTextures turned(renderer.get(), bytesOf(*picture, quarter) - 1);
  turned.startFrame();
  EXPECT_EQ(turned.surface(*picture, quarter), nullptr);
  EXPECT_EQ(turned.made(), 0u);
}

}  // namespace
