/*
 * Compares the asset table with the file system and turns the outcome into one readable exception.
 * The folder test comes first, so a missing folder gives one short message rather than hundreds of
 * missing files.
 */
#include "shell/DataCheck.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/DataFile.h"
#include "kit/Files.h"
#include "shell/AssetTable.h"

namespace quillfen {

namespace {

constexpr std::size_t kNamedAtMost = 5;

void requireTheFolder() {
  if (kit::Files::exists("assets")) return;
  std::string places;
  // Candidate folders are joined with " or "; when there are none, the message names the program's
  // folder instead.
  for (const auto& folder : kit::Files::folders()) places += (places.empty() ? "" : " or ") + folder;
  throw std::runtime_error("cannot find the game's pictures and sounds: no \"assets\" folder in " +
                           (places.empty() ? std::string("the program's folder") : places));
}

std::string listOf(const std::vector<std::string>& missing) {
  std::string list;
  for (std::size_t i = 0; i < missing.size() && i < kNamedAtMost; ++i)
    list += (i == 0 ? "" : ", ") + missing[i];
  // With 7 missing files, the first five are named and " and 2 more" follows; with exactly 5,
  // nothing is added.
  if (missing.size() > kNamedAtMost)
    list += " and " + std::to_string(missing.size() - kNamedAtMost) + " more";
  return list;
}

}  // namespace

void requireTheData() {
  requireTheFolder();
  // A folder that is there but incomplete would start into a screen with pictures missing, or no way on.
  std::vector<std::string> missing;
  for (const auto& entry : assetTable())
    if (!kit::FileStamp::of(kit::Files::resolve(entry.first)).regularFile()) missing.push_back(entry.first);
  if (missing.empty()) return;
  // The folder named is the parent of the resolved "assets" path, that is, the folder that holds
  // it.
  const std::string folder = std::filesystem::path(kit::Files::resolve("assets")).parent_path().string();
  const std::string count = missing.size() == 1
                                ? "1 file is missing or not a regular file"
                                : std::to_string(missing.size()) + " files are missing or not regular files";
  throw std::runtime_error("the game's pictures and sounds in " + folder + " are incomplete: " + count +
                           ": " + listOf(missing));
}

}  // namespace quillfen
