/*
 * Copies the asset table into two maps on first use and answers typed lookups from them. Each
 * getter checks the id's registered type and loads from the stored path, or else logs one line and
 * returns null. getText reads through getBytes and decodes the whole file.
 */
#include "shell/Assets.h"

#include "kit/Log.h"
#include "kit/Memory.h"
#include "shell/AssetTable.h"

namespace quillfen {

namespace {

// The lookup messages keep the line numbers they have always had, so logs read the same on every release.
void logMissing(int line, const char* kind, const std::string& id) {
  kit::Log::info("Assets", line,
                 std::string("[nme.Assets] There is no ") + kind + " asset with an ID of \"" + id + "\"");
}

}  // namespace

void Assets::initialize() {
  // Later calls return at once, so every getter can call this first and the table is built only
  // once.
  if (initialized) return;
  for (const auto& [id, type] : assetTable()) {
    // Each id maps to itself, so the path loaded is the id string.
    resourceNames[id] = id;
    resourceTypes[id] = type;
  }
  initialized = true;
}

bool Assets::hasType(const std::string& id, const char* type) {
  auto it = resourceTypes.find(id);
  return it != resourceTypes.end() && it->second == type;
}

std::shared_ptr<kit::BitmapData> Assets::getBitmapData(const std::string& id) {
  initialize();
  // An id registered as a sound fails here and is logged; its file is not loaded as a picture.
  if (hasType(id, "image")) return kit::BitmapData::load(resourceNames[id]);
  logMissing(305, "BitmapData", id);
  return nullptr;
}

std::shared_ptr<kit::Sound> Assets::getSound(const std::string& id) {
  initialize();
  if (hasType(id, "sound")) return kit::make<kit::Sound>(kit::URLRequest(resourceNames[id]), nullptr, false);
  // Music ids are built the same way, with true instead of false as the last argument.
  if (hasType(id, "music")) return kit::make<kit::Sound>(kit::URLRequest(resourceNames[id]), nullptr, true);
  logMissing(370, "Sound", id);
  return nullptr;
}

std::shared_ptr<kit::ByteArray> Assets::getBytes(const std::string& id) {
  initialize();
  auto it = resourceNames.find(id);
  // Any registered id is accepted here, whatever its type.
  if (it != resourceNames.end()) return kit::ByteArray::readFile(it->second);
  logMissing(324, "String or ByteArray", id);
  return nullptr;
}

std::shared_ptr<kit::Font> Assets::getFont(const std::string& id) {
  initialize();
  if (hasType(id, "font")) return kit::make<kit::Font>(resourceNames[id]);
  logMissing(343, "Font", id);
  return nullptr;
}

std::optional<std::string> Assets::getText(const std::string& id) {
  auto bytes = getBytes(id);
  if (!bytes) return std::nullopt;
  return bytes->readUTFBytes(bytes->length());
}

}  // namespace quillfen
