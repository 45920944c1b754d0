#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// Finds the program's data files by their relative names ("assets/images/ui/tick.png", "icon.png") in the
// data folder: the folder set by setRoot; else beside the executable when the name is there (a build tree);
// else <executable's folder>/../share/<executable's name> (an installed program); else the name as given.
struct Files {
  static void setRoot(const std::string& folder);
  static std::string resolve(const std::string& name);
  // The folders searched, in order: the root when set, else the executable's folder and its share folder.
  static std::vector<std::string> folders();
  // Whether the name (a file or a folder) is in one of the folders.
  static bool exists(const std::string& name);
  // The whole file, or nothing when it cannot be read.
  static std::optional<std::vector<std::uint8_t>> read(const std::string& name);
};

}  // namespace kit
