#include "shell/ApplicationMain.h"

#include <stdexcept>

#include "kit/Files.h"
#include "kit/Lib.h"
#include "shell/Assets.h"
#include "shell/Quillfen.h"

namespace quillfen {

namespace {

// Without its pictures and sounds the game would open an empty window: say where they were looked for.
void requireTheData() {
  if (kit::Files::exists("assets")) return;
  std::string places;
  for (const auto& folder : kit::Files::folders()) places += (places.empty() ? "" : " or ") + folder;
  throw std::runtime_error("cannot find the game's pictures and sounds: no \"assets\" folder in " +
                           (places.empty() ? std::string("the program's folder") : places));
}

}  // namespace

void ApplicationMain::main() {
  requireTheData();
  kit::Lib::create(OnStageReady(), 0, 0, 30, 0xFFFFFF, kit::Lib::RESIZABLE | kit::Lib::HARDWARE,
                   "Quillfen: Tarvel Vesk", "com.zorvik.quillfenvesk", nullptr);
}

std::any ApplicationMain::getAsset(const std::string& id) {
  Assets::initialize();
  auto type = Assets::resourceTypes.find(id);
  if (type == Assets::resourceTypes.end()) return {};
  if (type->second == "image") return Assets::getBitmapData(id);
  if (type->second == "sound") return Assets::getSound(id);
  return {};
}

void OnStageReady::operator()() const {
  Quillfen::main();
}

}  // namespace quillfen
