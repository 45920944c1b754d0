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

// A 16 x 8 JPEG of one colour.
std::vector<std::uint8_t> smallJpeg(const fixtures::TempFolder& folder) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, 0xFF3366CC);
  const std::string path = folder.path("written.jpg");
  IMG_SaveJPG(surface, path.c_str(), 90);
  SDL_FreeSurface(surface);
  return readAll(path);
}

std::uint32_t crc32(const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = std::uint8_t(value >> (8 * (count - 1 - i)));
}

// The same small PNG with a header that claims another size (its checksum made right, so a decoder would
// believe it).
std::vector<std::uint8_t> pngClaiming(std::vector<std::uint8_t> png, std::uint32_t width,
                                      std::uint32_t height) {
  putBigEndian(png, 16, width, 4);
  putBigEndian(png, 20, height, 4);
  putBigEndian(png, 29, crc32(png.data() + 12, 17), 4);
  return png;
}

// The same small JPEG with a start-of-frame that claims another size.
std::vector<std::uint8_t> jpegClaiming(std::vector<std::uint8_t> jpeg, int width, int height) {
  for (std::size_t at = 2; at + 9 < jpeg.size();) {
    const std::uint8_t marker = jpeg[at + 1];
    if (marker == 0xC0 || marker == 0xC2) {
      putBigEndian(jpeg, at + 5, height, 2);
      putBigEndian(jpeg, at + 7, width, 2);
      return jpeg;
    }
    at += 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
  }
  ADD_FAILURE() << "no start of frame in the JPEG";
  return jpeg;
}

TEST(ImageDecoder, JpegDecodesAtItsSize) {
  fixtures::TempFolder folder;
  std::string error;
  auto picture = kit::backend::decodeImage(folder.file("small.jpg", smallJpeg(folder)), error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), 16);
  EXPECT_EQ(picture->height(), 8);
}

// Each gives no picture and a reason; a picture too large is refused from its header, before any memory is
// spent on its pixels, and says the size it claimed.
TEST(ImageDecoder, FileThatIsNotAWholePictureOrIsTooLargeGivesNullAndAReason) {
  fixtures::TempFolder folder;
  const auto png = twoPixelPng(folder);
  const auto jpeg = smallJpeg(folder);
  auto cut = [](const std::vector<std::uint8_t>& bytes, std::size_t size) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + size);
  };
  struct Case {
    std::string path;
    std::string reasonHas;
  };
  const Case cases[] = {
      {folder.path("missing.png"), ""},
      {folder.file("empty.png", {}), ""},
      {folder.file("truncated.png", cut(png, png.size() / 2)), ""},
      {folder.file("no-end.png", cut(png, png.size() - 12)), "cut short"},
      {folder.file("text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}), ""},
      {folder.file("truncated.jpg", cut(jpeg, jpeg.size() / 2)), "cut short"},
      {folder.file("no-end.jpg", cut(jpeg, jpeg.size() - 2)), "cut short"},
      {folder.file("huge.png", pngClaiming(png, 30000, 30000)), "30000 x 30000"},
      {folder.file("huger.png", pngClaiming(png, 60000, 60000)), "60000 x 60000"},
      {folder.file("wide.png", pngClaiming(png, 8193, 1)), "8193 x 1"},
      {folder.file("many.png", pngClaiming(png, 5000, 4000)), "5000 x 4000"},
      {folder.file("huge.jpg", jpegClaiming(jpeg, 30000, 30000)), "30000 x 30000"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(kit::backend::decodeImage(c.path, error), nullptr) << c.path;
    EXPECT_FALSE(error.empty()) << c.path;
    EXPECT_NE(error.find(c.reasonHas), std::string::npos) << c.path << ": " << error;
  }
}

TEST(ImageDecoder, PictureAtTheLimitsIsDecoded) {
  fixtures::TempFolder folder;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8192, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, 0xFF00FF00);
  const std::string path = folder.path("wide.png");
  IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  std::string error;
  auto picture = kit::backend::decodeImage(path, error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), 8192);
  EXPECT_EQ(picture->getPixel32(8191, 1), 0xFF00FF00u);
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
