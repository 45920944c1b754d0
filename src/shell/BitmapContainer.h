#pragma once

#include <memory>
#include <string>

#include "kit/Bitmap.h"
#include "kit/BitmapData.h"
#include "kit/Memory.h"
#include "kit/Sprite.h"

namespace quillfen {

// A sprite showing one catalogue picture, smoothed, at its natural size with its top-left corner at (0, 0).
// Sprites of one file share its decoded pixels; an id the catalogue does not hold gives an empty sprite.
class BitmapContainer : public kit::Sprite {
 public:
  explicit BitmapContainer(const std::string& id);

  // Frees the picture's pixels (once; `bmp` is then null, `bd` stays) and forces five collections, always.
  virtual void destroy();

  std::shared_ptr<kit::BitmapData> bd;
  std::shared_ptr<kit::Bitmap> bmp;
};

}  // namespace quillfen
