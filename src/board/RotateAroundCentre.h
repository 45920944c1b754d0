#pragma once

#include "kit/DisplayObject.h"
#include "kit/Matrix.h"

namespace quillfen {

// Turns `object` by `degrees` about the centre of its bounds, mapped through its current matrix, so that
// centre stays put while its x and y change; returns the matrix it set.
kit::Matrix rotateAroundCentre(kit::DisplayObject& object, double degrees);

}  // namespace quillfen
