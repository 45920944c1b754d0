#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "kit/BitmapData.h"
#include "kit/ByteArray.h"
#include "kit/Sound.h"

namespace quillfen {

// The asset catalogue: a fixed table of ids (relative file paths) and their types, registered by the first
// lookup. Ids match as exact strings. Nothing is cached: every lookup loads the file anew and the caller
// alone holds the result. An id not registered with the getter's type gives null after one line in the system
// log.
class Assets {
 public:
  static void initialize();

  static std::shared_ptr<kit::BitmapData> getBitmapData(const std::string& id);
  static std::shared_ptr<kit::Sound> getSound(const std::string& id);
  static std::shared_ptr<kit::ByteArray> getBytes(const std::string& id);
  static std::shared_ptr<kit::Font> getFont(const std::string& id);
  static std::optional<std::string> getText(const std::string& id);

  static inline bool initialized = false;
  static inline std::unordered_map<std::string, std::string> resourceNames;
  static inline std::unordered_map<std::string, std::string> resourceTypes;

 private:
  static bool hasType(const std::string& id, const char* type);
};

}  // namespace quillfen
