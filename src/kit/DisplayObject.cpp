/*
 * Keeps each object's position, scale, rotation and alpha as plain values and builds its matrix
 * from them on demand; concatenating every ancestor's matrix, found through the raw parent_
 * pointers, maps it to the stage. Bounds, sizes and hit tests all go through the virtual
 * boundsUnder and hitsContent. Every setter stores its value, then calls changed, which asks the
 * runtime to draw the next frame.
 */
#include "kit/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "kit/DisplayObjectContainer.h"
#include "kit/Runtime.h"
#include "kit/Stage.h"

namespace kit {

namespace {
constexpr double kDegrees = 180.0 / std::numbers::pi;

// fmod keeps the sign, then one wrap brings the angle into -180..180: 270 gives -90, -190 gives
// 170, and 540 gives 180.
double normalisedDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}
}  // namespace

Matrix Transform::matrix() const {
  return object_.matrix();
}
void Transform::setMatrix(const Matrix& m) {
  object_.setMatrix(m);
}
Matrix Transform::concatenatedMatrix() const {
  return object_.concatenatedMatrix();
}

void DisplayObject::changed() {
  Runtime::get().markChanged();
}

void DisplayObject::setX(double v) {
  x_ = v;
  changed();
}
void DisplayObject::setY(double v) {
  y_ = v;
  changed();
}
void DisplayObject::setScaleX(double v) {
  scaleX_ = v;
  changed();
}
void DisplayObject::setScaleY(double v) {
  scaleY_ = v;
  changed();
}
void DisplayObject::setRotation(double degrees) {
  rotation_ = normalisedDegrees(degrees);
  changed();
}
void DisplayObject::setAlpha(double v) {
  alpha_ = v;
  changed();
}
void DisplayObject::setVisible(bool v) {
  visible_ = v;
  changed();
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parent() const {
  if (!parent_) return nullptr;
  // weak_from_this is empty until a shared_ptr owns the container, so this gives null while the
  // container is still in its constructor.
  return std::static_pointer_cast<DisplayObjectContainer>(parent_->weak_from_this().lock());
}

std::shared_ptr<Stage> DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  // The root of the chain counts only when it is a Stage; a tree topped by any other object is off
  // stage.
  auto* stage = dynamic_cast<const Stage*>(top);
  if (!stage) return nullptr;
  return std::static_pointer_cast<Stage>(std::const_pointer_cast<EventDispatcher>(stage->shared_from_this()));
}

Matrix DisplayObject::matrix() const {
  Matrix m;
  m.scale(scaleX_, scaleY_);
  m.rotate(rotation_ / kDegrees);
  m.translate(x_, y_);
  return m;
}

void DisplayObject::setMatrix(const Matrix& m) {
  x_ = m.tx;
  y_ = m.ty;
  // Scales are the lengths of the matrix columns; a negative determinant (a mirror) goes into
  // scaleY, so a=1, d=-1 gives scaleX 1, scaleY -1 and rotation 0.
  scaleX_ = std::hypot(m.a, m.b);
  scaleY_ = std::hypot(m.c, m.d);
  if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
  rotation_ = normalisedDegrees(std::atan2(m.b, m.a) * kDegrees);
  changed();
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  // Own matrix first, then each ancestor's, nearest first.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->matrix());
  return m;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Matrix toTarget;
  // Same object: identity. Null target: stage space. Otherwise to the stage, then through the
  // inverse of the target's stage matrix.
  if (targetSpace != this) {
    toTarget = concatenatedMatrix();
    if (targetSpace) {
      Matrix fromStage = targetSpace->concatenatedMatrix();
      fromStage.invert();
      toTarget.concat(fromStage);
    }
  }
  const Rectangle bounds = boundsUnder(toTarget);
  // Showing nothing still gives a position: a zero-size rectangle at the object's origin in the
  // target space.
  if (bounds.isEmpty()) {
    const Point origin = toTarget.transformPoint({0, 0});
    return {origin.x, origin.y, 0, 0};
  }
  return bounds;
}

Rectangle DisplayObject::boundsUnder(const Matrix&) const {
  return {};
}

double DisplayObject::width() const {
  // Through the own matrix, so the size is in the parent's space and includes scale and rotation.
  return boundsUnder(matrix()).width;
}
double DisplayObject::height() const {
  return boundsUnder(matrix()).height;
}

void DisplayObject::setWidth(double v) {
  // Scale comes from the unscaled content width: natural 50 and v 100 give scaleX 2. Zero-width
  // content leaves the scale alone.
  const double natural = contentBounds().width;
  if (natural > 0) setScaleX(v / natural);
}

void DisplayObject::setHeight(double v) {
  const double natural = contentBounds().height;
  if (natural > 0) setScaleY(v / natural);
}

bool DisplayObject::hitsContent(const Point& local) const {
  const Rectangle r = contentBounds();
  return !r.isEmpty() && r.contains(local.x, local.y);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  if (!shapeFlag) {
    const Rectangle r = getBounds(static_cast<const DisplayObject*>(nullptr));
    return !r.isEmpty() && r.contains(stageX, stageY);
  }
  // Tested first because globalToLocal inverts the matrix; an object scaled to zero is never hit
  // on its shape.
  return concatenatedMatrix().invertible() && hitsContent(globalToLocal({stageX, stageY}));
}

Point DisplayObject::globalToLocal(const Point& stagePoint) const {
  Matrix m = concatenatedMatrix();
  m.invert();
  return m.transformPoint(stagePoint);
}

Point DisplayObject::localToGlobal(const Point& localPoint) const {
  return concatenatedMatrix().transformPoint(localPoint);
}

std::optional<double> DisplayObject::getProperty(std::string_view name) const {
  if (name == "x") return x_;
  if (name == "y") return y_;
  if (name == "alpha") return alpha_;
  if (name == "rotation") return rotation_;
  if (name == "scaleX") return scaleX_;
  if (name == "scaleY") return scaleY_;
  if (name == "width") return width();
  if (name == "height") return height();
  return std::nullopt;
}

bool DisplayObject::setProperty(std::string_view name, double value) {
  if (name == "x")
    setX(value);
  else if (name == "y")
    setY(value);
  else if (name == "alpha")
    setAlpha(value);
  else if (name == "rotation")
    setRotation(value);
  else if (name == "scaleX")
    setScaleX(value);
  else if (name == "scaleY")
    setScaleY(value);
  else if (name == "width")
    setWidth(value);
  else if (name == "height")
    setHeight(value);
  else
    return false;
  // Still true for width and height when setWidth or setHeight left the scale unchanged.
  return true;
}

}  // namespace kit
