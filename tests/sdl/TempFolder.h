#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fixtures {

// A fresh folder for a test's files, removed afterwards; unique across processes, since test programs run
// side by side.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillfen-sdl-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string file(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    const auto path = path_ / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
  }
  std::string path(const std::string& name) const { return (path_ / name).string(); }
  std::string folder(const std::string& name) const {
    std::filesystem::create_directory(path_ / name);
    return path(name);
  }
  // A named pipe with no writer: reading it would wait for ever.
  std::string pipe(const std::string& name) const {
    if (mkfifo(path(name).c_str(), 0600) != 0) throw std::runtime_error("cannot make a named pipe");
    return path(name);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace fixtures
