#pragma once

#include "kit/Point.h"
#include "kit/Rectangle.h"

namespace kit {

// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Matrix() = default;
  Matrix(double a, double b, double c, double d, double tx, double ty)
      : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

  void identity() { *this = Matrix(); }
  void translate(double dx, double dy) {
    tx += dx;
    ty += dy;
  }
  // Rotates by `radians` (clockwise on screen, where y grows downwards), after what the matrix already does.
  void rotate(double radians);
  // Scales by (sx, sy), after what the matrix already does.
  void scale(double sx, double sy);
  // Applies `other` after this matrix: this = this then other.
  void concat(const Matrix& other);
  // Makes this matrix its inverse; a singular matrix becomes the identity with no translation.
  void invert();
  // False for a matrix that flattens the plane (a scale of 0), which maps no point back.
  bool invertible() const { return a * d - b * c != 0; }

  Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // The axis-aligned bounds of `r` mapped through this matrix.
  Rectangle transformRect(const Rectangle& r) const;

  bool operator==(const Matrix&) const = default;
};

}  // namespace kit
