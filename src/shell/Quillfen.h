#pragma once

#include <memory>

#include "kit/Sprite.h"

namespace quillfen {

class IntroScreen;

// The root sprite: fixes the stage's alignment and scaling and creates the home screen. It stays empty.
class Quillfen : public kit::Sprite {
 public:
  Quillfen();

  virtual void initialize();
  virtual void construct();
  static void main();

  std::shared_ptr<IntroScreen> introScreen;
};

}  // namespace quillfen
