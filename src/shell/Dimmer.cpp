/*
 * Puts the shade in a child Shape of a named sprite, so a tween can fade the sprite's alpha while
 * the shape keeps its own 0.75.
 */
#include "shell/Dimmer.h"

#include "kit/Memory.h"
#include "kit/Shape.h"

namespace quillfen {

std::shared_ptr<kit::Sprite> makeDimmer(double width, double height) {
  auto dimmer = kit::make<kit::Sprite>();
  dimmer->setName("blankerContainer");
  auto shade = kit::make<kit::Shape>();
  kit::Graphics& graphics = shade->graphics();
  graphics.clear();
  graphics.beginFill(0x000000, 0.75);
  graphics.drawRect(0, 0, width, height);
  graphics.endFill();
  dimmer->setAlpha(0);
  dimmer->addChild(shade);
  return dimmer;
}

}  // namespace quillfen
