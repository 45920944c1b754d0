/*
 * Tests the backend's image decoder and the BitmapData load cache, on PNG and JPEG files written
 * by SDL_image into a temporary folder and on hand-built files whose headers misstate their size
 * or format. Helpers build each file's bytes and the folder writes them to a path. decodeImage
 * then returns either a picture or null with a reason in its error string. Size limits are pinned
 * from both sides: 8192 x 2 decodes, while 8193 x 1 and 5000 x 4000 are refused.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TempFolder.h"
#include "kit/Backend.h"
#include "kit/BitmapData.h"

namespace {

// Reads the whole file as bytes; a file that cannot be opened yields an empty vector, not an
// error.
std::vector<std::uint8_t> readAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A 2 x 1 PNG: opaque red, then half-transparent blue.
std::vector<std::uint8_t> twoPixelPng(const fixtures::TempFolder& folder) {
  // SDL_image encodes the picture to disk and the bytes are read back, so tests get real encoder
  // output they can cut short or rewrite byte by byte.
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
  // The half-transparent blue comes back exactly as 0x800000FF, so pixels are handed over in ARGB
  // order and not premultiplied by alpha.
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

// Computed bit by bit: each byte is folded into the low bits, then eight times the value shifts
// right and takes in the constant only when the dropped bit was 1, because 0 - (crc & 1) is either
// all ones or zero. The value starts at all ones and is inverted at the end.
std::uint32_t crc32(const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// Writes the low count bytes of value from position at, most significant first; count 2 with 30000
// writes 0x75 then 0x30.
void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = std::uint8_t(value >> (8 * (count - 1 - i)));
}

// The same small PNG with a header that claims another size (its checksum made right, so a decoder would
// believe it).
std::vector<std::uint8_t> pngClaiming(std::vector<std::uint8_t> png, std::uint32_t width,
                                      std::uint32_t height) {
  // In a PNG the header chunk follows the 8-byte signature. Its type sits at byte 12, its width
  // and height at 16 and 20, and its checksum at 29, covering the 17 bytes of type and data from
  // 12. Recomputing the checksum keeps the file well formed, so only a size check can refuse it.
  putBigEndian(png, 16, width, 4);
  putBigEndian(png, 20, height, 4);
  putBigEndian(png, 29, crc32(png.data() + 12, 17), 4);
  return png;
}

// The same small JPEG with a start-of-frame that claims another size.
std::vector<std::uint8_t> jpegClaiming(std::vector<std::uint8_t> jpeg, int width, int height) {
  // Walks the segments after the two-byte start marker. Each has a marker pair and a big-endian
  // length that counts itself, so a segment at 2 with length 16 moves the walk to 20. The bound
  // keeps every read, up to at + 8, inside the buffer.
  for (std::size_t at = 2; at + 9 < jpeg.size();) {
    const std::uint8_t marker = jpeg[at + 1];
    // Baseline and progressive start-of-frame segments hold the precision at at + 4, then the
    // height before the width, two bytes each.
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

// Bytes built field by field, little-endian, as the headers of BMP, GIF and TIFF files are.
struct LittleEndian {
  std::vector<std::uint8_t> bytes;
  LittleEndian& text(const std::string& s) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // Appends value's low count bytes, least significant first: number(40000, 2) gives 0x40 then
  // 0x9C.
  LittleEndian& number(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(std::uint8_t(value >> (8 * i)));
    return *this;
  }
};

// Headers of other picture formats, each claiming 40000 x 40000 pixels: decoders that believe them would
// spend gigabytes, or crash.
std::vector<std::uint8_t> hugeSvg() {
  return LittleEndian()
      .text(
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40000\" height=\"40000\">"
          "<rect width=\"40000\" height=\"40000\" fill=\"red\"/></svg>")
      .bytes;
}

std::vector<std::uint8_t> hugeBmp() {
  return LittleEndian()
      .text("BM")
      .number(54, 4)
      .number(0, 4)
      .number(54, 4)  // file header
      .number(40, 4)
      .number(40000, 4)
      .number(40000, 4)
      .number(1, 2)  // size of this header, width, height, planes
      .number(32, 2)
      .number(0, 4)
      .number(0, 4)
      .number(2835, 4)
      .number(2835, 4)
      .number(0, 4)
      .number(0, 4)
      .bytes;
}

std::vector<std::uint8_t> hugeGif() {
  // The signature is followed by the screen width and height as two-byte fields, then three zero
  // bytes and the trailer, so no image data follows.
  return LittleEndian().text("GIF89a").number(40000, 2).number(40000, 2).number(0, 3).text(";").bytes;
}

std::vector<std::uint8_t> hugeTiff() {
  LittleEndian tiff;
  // The byte-order mark, the number 42, the first directory at offset 8, and a count of 9 entries,
  // which must match the entry calls below.
  tiff.text("II").number(42, 2).number(8, 4).number(9, 2);
  auto entry = [&](std::uint32_t tag, std::uint32_t type, std::uint32_t value) {
    // Each entry is 12 bytes: tag, type, a count of 1 and a four-byte value field. Low bytes come
    // first, so a short value still reads right.
    tiff.number(tag, 2).number(type, 2).number(1, 4).number(value, 4);
  };
  constexpr std::uint32_t kShort = 3, kLong = 4;
  entry(256, kLong, 40000);       // width
  entry(257, kLong, 40000);       // height
  entry(258, kShort, 8);          // bits per sample
  entry(259, kShort, 1);          // no compression
  entry(262, kShort, 1);          // black is zero
  entry(273, kLong, 8);           // where the strip starts
  entry(277, kShort, 1);          // samples per pixel
  entry(278, kLong, 40000);       // rows per strip
  entry(279, kLong, 1600000000);  // bytes in the strip
  tiff.number(0, 4);
  return tiff.bytes;
}

// A file that claims a size without taking the room on disk.
std::string sparseFile(const std::string& path, std::uintmax_t size) {
  // 1 << 31 is 2147483648 bytes, which the decoder must refuse from the file size before reading
  // anything.
  std::filesystem::resize_file(path, size);
  return path;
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
// spent on its pixels, and says the size it claimed; other formats are not decoded at all; what is not a
// file is refused without being waited on.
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
  // The missing path, empty file, folder and named pipe are refused from what the path is. The
  // half PNG's expected reason is empty because find on an empty string matches at 0, so only a
  // non-empty error is checked.
  const Case cases[] = {
      {folder.path("missing.png"), "missing"},
      {folder.file("empty.png", {}), "empty"},
      {folder.folder("folder.png"), "folder"},
      {folder.pipe("pipe.png"), "named pipe"},
      {sparseFile(folder.file("2GB.png", png), std::uintmax_t(1) << 31), "too large"},
      {folder.file("svg.png", hugeSvg()), "not a PNG or JPEG picture"},
      {folder.file("bmp.png", hugeBmp()), "not a PNG or JPEG picture"},
      {folder.file("gif.png", hugeGif()), "not a PNG or JPEG picture"},
      {folder.file("tiff.png", hugeTiff()), "not a PNG or JPEG picture"},
      {folder.file("truncated.png", cut(png, png.size() / 2)), ""},
      {folder.file("no-end.png", cut(png, png.size() - 12)), "cut short"},
      {folder.file("text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}),
       "not a PNG or JPEG picture"},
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
  // 8192 wide is accepted while 8193 x 1 is refused; reading the last pixel of the second row
  // shows every row was decoded in full.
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

  // The write copies the pixels for first alone, so second keeps the file's red and the two
  // content ids part.
  first->setPixel32(0, 0, 0xFF00FF00);
  EXPECT_EQ(first->getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(second->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_NE(first->contentId(), second->contentId());
  // A load after the write still joins the untouched decoding that second holds.
  auto third = kit::BitmapData::load(path);
  EXPECT_EQ(third->getPixel32(0, 0), 0xFFFF0000u) << "a change is the changer's own";
  EXPECT_EQ(third->sharedPixels(), second->sharedPixels());

  // After this, third is the last holder of the shared pixels, since first has its own copy and
  // second is disposed.
  second->dispose();
  EXPECT_EQ(third->getPixel32(1, 0), 0x800000FFu) << "dispose drops only one picture";
  const std::weak_ptr<const std::vector<std::uint32_t>> decoded = third->sharedPixels();
  third.reset();
  EXPECT_TRUE(decoded.expired()) << "the pixels go with their last user";
}

}  // namespace
