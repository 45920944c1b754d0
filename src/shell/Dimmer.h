#pragma once

#include <memory>

#include "kit/Sprite.h"

namespace quillfen {

// The dimmer of a pop-up layer: a sprite named "blankerContainer", transparent until a tween fades it in,
// holding a black rectangle of the given size at three-quarters opacity.
std::shared_ptr<kit::Sprite> makeDimmer(double width, double height);

}  // namespace quillfen
