/*
 * Renders the stage off screen into a MemoryCanvas and copies the result out as a bitmap;
 * makeMemoryRenderer is the only way to make one. width_ and height_ record the size last opened,
 * and drawFrame compares the stage against them.
 */
#include <cstring>

#include "kit/Backend.h"
#include "kit/sdl/MemoryCanvas.h"

namespace kit::backend {

namespace {

// Draws into an ARGB surface through SDL's software renderer, which needs no display. The surface follows the
// stage's size.
class MemoryRenderer : public FrameRenderer {
 public:
  MemoryRenderer(int width, int height) { open(width, height); }

  bool drawFrame(Stage& stage, bool force) override {
    // A new stage size makes a new canvas, renderer and scene; the old textures go with them.
    if (stage.stageWidth() != width_ || stage.stageHeight() != height_)
      open(stage.stageWidth(), stage.stageHeight());
    const SDL_Surface& surface = canvas_.surface();
    if (!canvas_.scene().drawIfChanged(stage, surface.w, surface.h, force)) return false;
    // Makes the software renderer carry out any drawing it still holds, so the surface's pixels
    // are complete before readPixels copies them.
    SDL_RenderFlush(canvas_.renderer());
    return true;
  }

  std::shared_ptr<BitmapData> readPixels() override {
    const SDL_Surface& surface = canvas_.surface();
    const int w = surface.w, h = surface.h;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    // Row by row because the surface's pitch may be wider than w * 4, while the copy is packed
    // with no padding.
    for (int y = 0; y < h; ++y)
      std::memcpy(
          pixels.data() + static_cast<std::size_t>(y) * w,
          static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(y) * surface.pitch,
          static_cast<std::size_t>(w) * 4);
    return std::make_shared<BitmapData>(w, h, std::move(pixels));
  }

  void releaseDisposed() override { canvas_.scene().releaseDisposed(); }

 private:
  void open(int width, int height) {
    width_ = width;
    height_ = height;
    canvas_.open(width, height);
  }

  int width_ = 0;
  int height_ = 0;
  sdl::MemoryCanvas canvas_;
};

}  // namespace

std::unique_ptr<FrameRenderer> makeMemoryRenderer(int width, int height) {
  return std::make_unique<MemoryRenderer>(width, height);
}

}  // namespace kit::backend
