#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "kit/Backend.h"
#include "kit/sdl/SceneRenderer.h"

namespace kit::backend {

namespace {

// Draws into an ARGB surface through SDL's software renderer, which needs no display. The surface follows the
// stage's size.
class MemoryRenderer : public FrameRenderer {
 public:
  MemoryRenderer(int width, int height) { open(width, height); }

  bool drawFrame(Stage& stage, bool force) override {
    if (stage.stageWidth() != width_ || stage.stageHeight() != height_)
      open(stage.stageWidth(), stage.stageHeight());
    if (!scene_->drawIfChanged(stage, surface_->w, surface_->h, force)) return false;
    SDL_RenderFlush(renderer_.get());
    return true;
  }

  std::shared_ptr<BitmapData> readPixels() override {
    const int w = surface_->w, h = surface_->h;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      std::memcpy(
          pixels.data() + static_cast<std::size_t>(y) * w,
          static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch,
          static_cast<std::size_t>(w) * 4);
    return std::make_shared<BitmapData>(w, h, std::move(pixels));
  }

  void releaseDisposed() override { scene_->releaseDisposed(); }

 private:
  void open(int width, int height) {
    width_ = width;
    height_ = height;
    // Textures belong to the renderer they were made by: the scene goes before the renderer, before the
    // surface.
    scene_.reset();
    renderer_.reset();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) throw std::runtime_error(std::string("cannot make a frame in memory: ") + SDL_GetError());
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(std::string("cannot draw into memory: ") + SDL_GetError());
    scene_ = std::make_unique<sdl::SceneRenderer>(renderer_.get(), surface_.get());
  }

  int width_ = 0;
  int height_ = 0;
  sdl::SurfacePtr surface_;
  sdl::RendererPtr renderer_;
  std::unique_ptr<sdl::SceneRenderer> scene_;
};

}  // namespace

std::unique_ptr<FrameRenderer> makeMemoryRenderer(int width, int height) {
  return std::make_unique<MemoryRenderer>(width, height);
}

}  // namespace kit::backend
