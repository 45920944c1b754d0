/*
 * Checks the data and then starts the kit, whose stage-ready callback builds the root sprite;
 * getAsset loads a catalogue entry according to its registered type.
 */
#include "shell/ApplicationMain.h"

#include "kit/Lib.h"
#include "shell/Assets.h"
#include "shell/DataCheck.h"
#include "shell/Quillfen.h"

namespace quillfen {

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
  // A registered id of any type other than image or sound also gives an empty value.
  return {};
}

void OnStageReady::operator()() const {
  Quillfen::main();
}

}  // namespace quillfen
