/*
 * Maps relative data-file names to real paths by searching a short folder list: only the root when
 * setRoot gave one, else the executable's folder and then its share folder. resolve, exists and
 * read all go through that list, and resolve hands the name back unchanged when no folder holds
 * it, so a later open fails on the name as given.
 */
#include "kit/Files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kit {

namespace fs = std::filesystem;

namespace {

std::string& root() {
  static std::string folder;
  return folder;
}

// The executable's path read from the /proc link; any error leaves it empty, and folders() then
// has nothing to search.
fs::path executable() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error);
}

}  // namespace

void Files::setRoot(const std::string& folder) {
  root() = folder;
}

std::vector<std::string> Files::folders() {
  if (!root().empty()) return {root()};
  const fs::path exe = executable();
  if (exe.empty()) return {};
  return {exe.parent_path().string(), (exe.parent_path().parent_path() / "share" / exe.filename()).string()};
}

namespace {

std::optional<fs::path> find(const std::string& name) {
  for (const auto& folder : Files::folders()) {
    std::error_code error;
    const fs::path path = fs::path(folder) / name;
    // An error while checking counts as not found; the first folder holding the name wins.
    if (fs::exists(path, error)) return path;
  }
  return std::nullopt;
}

}  // namespace

std::string Files::resolve(const std::string& name) {
  if (name.empty() || fs::path(name).is_absolute()) return name;
  // With a root set, the joined path is returned even when no file is there.
  if (!root().empty()) return (fs::path(root()) / name).string();
  const auto found = find(name);
  return found ? found->string() : name;
}

bool Files::exists(const std::string& name) {
  return find(name).has_value();
}

std::optional<std::vector<std::uint8_t>> Files::read(const std::string& name) {
  std::ifstream file(resolve(name), std::ios::binary);
  if (!file) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace kit
