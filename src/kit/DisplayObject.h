#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kit/EventDispatcher.h"
#include "kit/Matrix.h"
#include "kit/Point.h"
#include "kit/Rectangle.h"

namespace kit {

class DisplayObject;
class DisplayObjectContainer;
class Stage;

// A handle on an object's transform: `matrix()` reads a copy, `setMatrix` writes one back.
class Transform {
 public:
  explicit Transform(DisplayObject& object) : object_(object) {}
  Matrix matrix() const;
  void setMatrix(const Matrix& m);
  // Local to stage.
  Matrix concatenatedMatrix() const;

 private:
  DisplayObject& object_;
};

// A node of the retained display tree. Position, scale and rotation (degrees) are stored as values and give
// the matrix; writing a matrix decomposes it back into them. Any change marks the scene for redrawing.
class DisplayObject : public EventDispatcher {
 public:
  DisplayObject() = default;

  double x() const { return x_; }
  void setX(double v);
  double y() const { return y_; }
  void setY(double v);
  double scaleX() const { return scaleX_; }
  void setScaleX(double v);
  double scaleY() const { return scaleY_; }
  void setScaleY(double v);
  double rotation() const { return rotation_; }
  // Degrees, normalised to -180..180 as it is read back.
  void setRotation(double degrees);
  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // The size of the object's bounds in its parent's space; setting one scales the object to it.
  double width() const;
  void setWidth(double v);
  double height() const;
  void setHeight(double v);

  // Null while the object is off any container (and while its container is still being constructed).
  std::shared_ptr<DisplayObjectContainer> parent() const;
  // The stage this object is on, or null while it is off the display list.
  std::shared_ptr<Stage> stage() const;

  Transform transform() { return Transform(*this); }
  Matrix matrix() const;
  void setMatrix(const Matrix& m);
  // This object's space to the stage's.
  Matrix concatenatedMatrix() const;

  // Bounds of the object's content in `targetSpace` (its own space when null).
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  Rectangle getBounds(const std::shared_ptr<DisplayObject>& targetSpace) const {
    return getBounds(targetSpace.get());
  }
  // Whether the stage point lies in the object's stage bounds, or, with `shapeFlag`, on its content.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  Point globalToLocal(const Point& stagePoint) const;
  Point localToGlobal(const Point& localPoint) const;

  // Numeric display properties by name, for tweens: x, y, alpha, rotation, scaleX, scaleY, width, height.
  std::optional<double> getProperty(std::string_view name) const;
  bool setProperty(std::string_view name, double value);

  // Bounds of the content in this object's own space; empty when it shows nothing.
  Rectangle contentBounds() const { return boundsUnder(Matrix()); }
  // Bounds of the content mapped through `toSpace` (each drawn rectangle mapped exactly, then united).
  virtual Rectangle boundsUnder(const Matrix& toSpace) const;
  // Whether a point in this object's own space lies on its content.
  virtual bool hitsContent(const Point& local) const;

 protected:
  // Marks the scene as changed so that the next frame is drawn.
  static void changed();

 private:
  friend class DisplayObjectContainer;

  // Plain pointer: a container sets it when it takes the child and clears it when it lets go or dies, and it
  // works while the container is still in its constructor (screens build their children there).
  DisplayObjectContainer* parent_ = nullptr;
  // What the last stage notice told this object: on the stage or not. Notices are sent only when this differs
  // from where the object is, so they alternate, each true when heard.
  bool toldOnStage_ = false;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  std::string name_;
};

}  // namespace kit
