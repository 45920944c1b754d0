#pragma once

#include "kit/Backend.h"
#include "kit/sdl/SceneRenderer.h"

namespace kit::sdl {

// Draws the stage through a renderer into its output (a GPU window's back buffer), scaled to fit with dark
// margins, and presents it. Every frame drawn is drawn whole, as a back buffer's pixels are lost after each
// present, at the output's own pixels so that pictures stay sharp on dense screens. Turned and scaled
// pictures are turned by the renderer from their upright textures.
class GpuPresenter : public FrameRenderer {
 public:
  explicit GpuPresenter(SDL_Renderer* renderer);

  bool drawFrame(Stage& stage, bool force) override;
  std::shared_ptr<BitmapData> readPixels() override { return nullptr; }
  void releaseDisposed() override { scene_.releaseDisposed(); }
  const SceneRenderer& scene() const { return scene_; }

 private:
  SDL_Renderer* renderer_;
  SceneRenderer scene_;
  int drawnWidth_ = 0;
  int drawnHeight_ = 0;
};

}  // namespace kit::sdl
