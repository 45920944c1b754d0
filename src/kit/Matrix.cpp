/*
 * Affine operations on the six coefficients. rotate and scale build a plain matrix and concat it,
 * so each applies after the existing transform, translation included.
 */
#include "kit/Matrix.h"

#include <algorithm>
#include <cmath>

namespace kit {

void Matrix::rotate(double radians) {
  const double cs = std::cos(radians), sn = std::sin(radians);
  concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

void Matrix::scale(double sx, double sy) {
  concat(Matrix(sx, 0, 0, sy, 0, 0));
}

// The translation is carried through other's linear part before other's own translation is added,
// so other acts after this matrix.
void Matrix::concat(const Matrix& m) {
  *this = Matrix(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
                 tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
}

void Matrix::invert() {
  const double det = a * d - b * c;
  // Only an exact zero counts as singular; a nearly singular matrix gives very large coefficients.
  if (det == 0) {
    *this = Matrix();
    return;
  }
  *this = Matrix(d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det);
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
  // All four corners are needed because rotation moves the extremes: a 10 x 10 square at the
  // origin turned 45 degrees has bounds about 14.14 wide.
  const Point corners[4] = {transformPoint({r.left(), r.top()}), transformPoint({r.right(), r.top()}),
                            transformPoint({r.left(), r.bottom()}), transformPoint({r.right(), r.bottom()})};
  double l = corners[0].x, t = corners[0].y, rt = l, bt = t;
  for (const Point& p : corners) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    rt = std::max(rt, p.x);
    bt = std::max(bt, p.y);
  }
  return {l, t, rt - l, bt - t};
}

}  // namespace kit
