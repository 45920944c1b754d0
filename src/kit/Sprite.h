#pragma once

#include "kit/DisplayObjectContainer.h"

namespace kit {

// A plain container: the base of every screen object.
class Sprite : public DisplayObjectContainer {};

// A container used as a plain holder.
class MovieClip : public Sprite {};

}  // namespace kit
