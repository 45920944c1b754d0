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

fs::path executable() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error);
}

}  // namespace

void Files::setRoot(const std::string& folder) {
  root() = folder;
}

std::string Files::resolve(const std::string& name) {
  if (name.empty() || fs::path(name).is_absolute()) return name;
  if (!root().empty()) return (fs::path(root()) / name).string();
  const fs::path exe = executable();
  if (!exe.empty()) {
    std::error_code error;
    const fs::path beside = exe.parent_path() / name;
    if (fs::exists(beside, error)) return beside.string();
    const fs::path installed = exe.parent_path().parent_path() / "share" / exe.filename() / name;
    if (fs::exists(installed, error)) return installed.string();
  }
  return name;
}

std::optional<std::vector<std::uint8_t>> Files::read(const std::string& name) {
  std::ifstream file(resolve(name), std::ios::binary);
  if (!file) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace kit
