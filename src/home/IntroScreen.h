#pragma once

#include "kit/Sprite.h"

namespace quillfen {

// The home screen. It builds itself when it arrives on the stage.
class IntroScreen : public kit::Sprite {};

}  // namespace quillfen
