/*
 * Wraps bytes for reading in order: readFile logs and gives null when Files::read fails, and
 * readUTFBytes copies from the position on.
 */
#include "kit/ByteArray.h"

#include <algorithm>

#include "kit/Files.h"
#include "kit/Log.h"

namespace kit {

std::shared_ptr<ByteArray> ByteArray::readFile(const std::string& fileName) {
  auto bytes = Files::read(fileName);
  if (!bytes) {
    Log::info("ByteArray", __LINE__, "cannot read \"" + fileName + "\"");
    return nullptr;
  }
  return std::make_shared<ByteArray>(std::move(*bytes));
}

std::string ByteArray::readUTFBytes(std::size_t length) {
  // Clamped to what remains: with 10 bytes, position 8 and length 5, it returns 2 bytes and leaves
  // the position at 10.
  const std::size_t n = std::min(length, bytes_.size() - position_);
  std::string text(bytes_.begin() + position_, bytes_.begin() + position_ + n);
  position_ += n;
  return text;
}

}  // namespace kit
