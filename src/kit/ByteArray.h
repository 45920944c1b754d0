#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {

class ByteArray {
 public:
  explicit ByteArray(std::vector<std::uint8_t> bytes = {}) : bytes_(std::move(bytes)) {}
  // The file's bytes, found as the kit finds every data file; null when it cannot be read.
  static std::shared_ptr<ByteArray> readFile(const std::string& fileName);

  std::size_t length() const { return bytes_.size(); }
  std::size_t position() const { return position_; }
  // Reads `length` bytes from the position as UTF-8 text and moves past them.
  std::string readUTFBytes(std::size_t length);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// A font file by name; nothing draws text with it.
class Font {
 public:
  explicit Font(std::string fileName = "") : fileName_(std::move(fileName)) {}
  const std::string& fileName() const { return fileName_; }

 private:
  std::string fileName_;
};

}  // namespace kit
