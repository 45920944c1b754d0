#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "kit/sdl/TurnedTextures.h"

namespace {

class TurnedTexturesTest : public testing::Test {
 protected:
  kit::sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888)};
  kit::sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST_F(TurnedTexturesTest, OneTexturePerAngleAndScaleKeptWithinTheCapAndDroppedWithThePicture) {
  auto picture = fixtures::solid(10, 10, 0xFF336699);
  const auto quarter = kit::sdl::Turn::quantised(90, 1, 1, true);
  kit::sdl::TurnedTextures sizing(renderer.get(), 1 << 20);
  ASSERT_NE(sizing.texture(*picture, quarter), nullptr);
  // Room for two quarter turns, not three.
  const std::size_t cap = sizing.bytes() * 5 / 2;
  kit::sdl::TurnedTextures turned(renderer.get(), cap);
  SDL_Texture* first = turned.texture(*picture, quarter);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(turned.texture(*picture, kit::sdl::Turn::quantised(90.01, 1, 1, true)), first)
      << "a turn too small to see is the same texture";
  EXPECT_EQ(turned.texture(*picture, kit::sdl::Turn::quantised(-270, 1, 1, true)), first);

  ASSERT_NE(turned.texture(*picture, kit::sdl::Turn::quantised(180, 1, 1, true)), nullptr);
  EXPECT_EQ(turned.texture(*picture, quarter), first);  // now the most recently used
  ASSERT_NE(turned.texture(*picture, kit::sdl::Turn::quantised(270, 1, 1, true)), nullptr);
  EXPECT_EQ(turned.size(), 2u) << "the least recently used goes past the cap";
  EXPECT_LE(turned.bytes(), cap);
  EXPECT_EQ(turned.texture(*picture, quarter), first);

  turned.release();
  EXPECT_EQ(turned.size(), 2u) << "a live picture keeps its textures";
  picture.reset();
  turned.release();
  EXPECT_EQ(turned.size(), 0u);
  EXPECT_EQ(turned.bytes(), 0u);
}

}  // namespace
