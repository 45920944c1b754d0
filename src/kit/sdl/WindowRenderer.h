#pragma once

#include "kit/Backend.h"
#include "kit/sdl/SceneRenderer.h"

namespace kit::sdl {

// Draws the stage into a window and shows each frame drawn.
class WindowRenderer : public FrameRenderer {
 public:
  explicit WindowRenderer(RendererPtr renderer) : renderer_(std::move(renderer)), scene_(renderer_.get()) {}

  bool drawFrame(Stage& stage, bool force) override;
  std::shared_ptr<BitmapData> readPixels() override { return nullptr; }
  void releaseDisposed() override { scene_.releaseDisposed(); }

 private:
  RendererPtr renderer_;
  SceneRenderer scene_;
};

}  // namespace kit::sdl
