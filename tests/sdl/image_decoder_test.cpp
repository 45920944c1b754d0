#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TempFolder.h"
#include "kit/Backend.h"
#include "kit/BitmapData.h"

namespace {

std::vector<std::uint8_t> readAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A 2 x 1 PNG: opaque red, then half-transparent blue.
std::vector<std::uint8_t> twoPixelPng(const fixtures::TempFolder& folder) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  static_cast<std::uint32_t*>(surface->pixels)[0] = 0xFFFF0000;
  static_cast<std::uint32_t*>(surface->pixels)[1] = 0x800000FF;
  const std::string path = folder.path("written.png");
  IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  return readAll(path);
}

TEST(ImageDecoder, GivesArgbPixelsAsTheFileHoldsThem) {
  fixtures::TempFolder folder;
  std::string error;
  auto picture = kit::backend::decodeImage(folder.file("two.png", twoPixelPng(folder)), error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), 2);
  EXPECT_EQ(picture->height(), 1);
  EXPECT_EQ(picture->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(picture->getPixel32(1, 0), 0x800000FFu);
}

TEST(ImageDecoder, FileThatIsNotAWholePictureGivesNullAndAReason) {
  fixtures::TempFolder folder;
  const auto png = twoPixelPng(folder);
  const std::string cases[] = {
      folder.path("missing.png"),
      folder.file("empty.png", {}),
      folder.file("truncated.png", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)),
      folder.file("text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}),
  };
  for (const auto& path : cases) {
    std::string error;
    EXPECT_EQ(kit::backend::decodeImage(path, error), nullptr) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

TEST(ImageDecoder, PicturesFromOneFileShareOneDecodingUntilOneChangesItsPixels) {
  fixtures::TempFolder folder;
  const std::string path = folder.file("shared.png", twoPixelPng(folder));
  auto first = kit::BitmapData::load(path);
  auto second = kit::BitmapData::load(path);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->sharedPixels(), second->sharedPixels());
  EXPECT_EQ(first->contentId(), second->contentId());

  first->setPixel32(0, 0, 0xFF00FF00);
  EXPECT_EQ(first->getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(second->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_NE(first->contentId(), second->contentId());
  auto third = kit::BitmapData::load(path);
  EXPECT_EQ(third->getPixel32(0, 0), 0xFFFF0000u) << "a change is the changer's own";
  EXPECT_EQ(third->sharedPixels(), second->sharedPixels());

  second->dispose();
  EXPECT_EQ(third->getPixel32(1, 0), 0x800000FFu) << "dispose drops only one picture";
  const std::weak_ptr<const std::vector<std::uint32_t>> decoded = third->sharedPixels();
  third.reset();
  EXPECT_TRUE(decoded.expired()) << "the pixels go with their last user";
}

}  // namespace
