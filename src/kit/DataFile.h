#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// What the file system says of a path, enough to tell whether the file changed since it was last looked at.
// A path that cannot be looked at keeps the system's error number instead.
struct FileStamp {
  int error = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint32_t mode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;

  static FileStamp of(const std::string& path);
  bool regularFile() const;
  auto operator<=>(const FileStamp&) const = default;
};

// Reads a whole data file. A path that is missing, cannot be opened or read, is not a regular file (a folder,
// a named pipe: refused without waiting on it), is empty or holds more than `maxBytes` gives nothing, with
// the reason in words a person can act on, and the system's own reason where it has one.
std::optional<std::vector<std::uint8_t>> readDataFile(const std::string& path, std::size_t maxBytes,
                                                      std::string& reason);

}  // namespace kit
