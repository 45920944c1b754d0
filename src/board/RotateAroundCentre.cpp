/*
 * Rotates a display object in place about the centre of its own bounds.
 */
#include "board/RotateAroundCentre.h"

#include <numbers>

namespace quillfen {

kit::Matrix rotateAroundCentre(kit::DisplayObject& object, double degrees) {
  kit::Matrix m = object.transform().matrix();
  // The local centre is mapped into parent space, so the translate, rotate, translate sequence
  // pivots on it.
  const kit::Point c = m.transformPoint(kit::Point{object.width() * 0.5, object.height() * 0.5});
  m.translate(-c.x, -c.y);
  m.rotate(degrees * std::numbers::pi / 180);
  m.translate(c.x, c.y);
  object.transform().setMatrix(m);
  return m;
}

}  // namespace quillfen
