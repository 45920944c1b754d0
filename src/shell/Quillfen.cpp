/*
 * Builds the root sprite when the stage is ready. Its constructor sets alignment and scaling and
 * then adds the intro screen to the kit's root, not to itself.
 */
#include "shell/Quillfen.h"

#include "home/IntroScreen.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/Stage.h"

namespace quillfen {

Quillfen::Quillfen() {
  initialize();
}

void Quillfen::initialize() {
  auto stage = kit::Lib::current()->stage();
  stage->setAlign(kit::StageAlign::TOP_LEFT);
  stage->setScaleMode(kit::StageScaleMode::NO_SCALE);
  construct();
}

void Quillfen::construct() {
  introScreen = kit::make<IntroScreen>();
  kit::Lib::current()->addChild(introScreen);
}

void Quillfen::main() {
  const auto& root = kit::Lib::current();
  auto sprite = kit::make<Quillfen>();
  // This is added after the constructor has added the intro screen, so the empty sprite lies above
  // it.
  root->addChild(sprite);
}

}  // namespace quillfen
