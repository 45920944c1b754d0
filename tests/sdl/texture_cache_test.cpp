/*
 * Checks that TextureCache keeps one SDL texture per BitmapData on a 4 x 4 software renderer, even
 * across repeated lookups and pixel edits. It also checks that release() drops entries only for
 * disposed or destroyed pictures, leaving live ones.
 */
#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "kit/sdl/TextureCache.h"

namespace {

class TextureCacheTest : public testing::Test {
 protected:
  // Members are built in declaration order, so the surface exists before its renderer and the
  // renderer before the cache.
  kit::sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888)};
  kit::sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  kit::sdl::TextureCache cache{renderer.get()};
};

TEST_F(TextureCacheTest, KeepsOneTexturePerPictureAcrossFramesAndPixelChanges) {
  auto picture = fixtures::solid(4, 4, 0xFF000000);
  SDL_Texture* first = cache.texture(*picture).texture;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.texture(*picture).texture, first);

  // A pixel edit must still yield a texture without adding a second entry.
  picture->setPixel32(0, 0, 0xFFFFFFFF);
  EXPECT_NE(cache.texture(*picture).texture, nullptr);
  EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextureCacheTest, ReleaseDropsTexturesOfDisposedAndDestroyedPicturesOnly) {
  auto kept = fixtures::solid(4, 4, 0xFF000000);
  auto disposed = fixtures::solid(4, 4, 0xFF000000);
  auto destroyed = fixtures::solid(4, 4, 0xFF000000);
  for (auto& picture : {kept, disposed, destroyed}) ASSERT_NE(cache.texture(*picture).texture, nullptr);

  disposed->dispose();
  // Destroying the only shared_ptr leaves the cache entry counted until release().
  destroyed.reset();
  EXPECT_EQ(cache.size(), 3u);
  cache.release();
  EXPECT_EQ(cache.size(), 1u);
  // A disposed picture yields no texture, and the lookup does not add it back.
  EXPECT_EQ(cache.texture(*disposed).texture, nullptr);
  EXPECT_EQ(cache.size(), 1u);
}

}  // namespace
