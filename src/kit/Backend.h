#pragma once

#include <memory>
#include <string>

#include "kit/AudioBackend.h"
#include "kit/BitmapData.h"

namespace kit {

class Stage;

// Draws the display tree. The SDL backend provides one for a window and one for an in-memory surface.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  // Draws the whole stage, back to front, when the scene changed since the last frame (or `force`); returns
  // whether it drew.
  virtual bool drawFrame(Stage& stage, bool force = false) = 0;
  // The pixels of the last frame drawn (an in-memory renderer only; null for a window).
  virtual std::shared_ptr<BitmapData> readPixels() = 0;
  // Drops the textures of pictures that were disposed or destroyed.
  virtual void releaseDisposed() = 0;
};

// Implemented by the SDL backend (src/kit/sdl), the only place that knows SDL.
namespace backend {

// Decodes a PNG or JPEG picture file into ARGB pixels; null with `error` set when it cannot, or when the file
// is anything else (read as readDataFile reads it).
std::shared_ptr<BitmapData> decodeImage(const std::string& path, std::string& error);

// A renderer that draws into memory through SDL's software renderer; needs no display.
std::unique_ptr<FrameRenderer> makeMemoryRenderer(int width, int height);

}  // namespace backend
}  // namespace kit
