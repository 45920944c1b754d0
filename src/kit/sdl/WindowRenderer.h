#pragma once

#include <memory>

#include "kit/Backend.h"
#include "kit/sdl/SceneRenderer.h"
#include "kit/sdl/StageFit.h"

namespace kit::sdl {

// Draws the stage into a window and shows each frame drawn. The stage keeps its own size whatever the window
// does: it is shown scaled to fit the window, its aspect kept and centred, with plain dark margins around it.
// On a GPU each frame is drawn whole at the window's drawable size (its pixels, so pictures stay sharp on
// dense screens), as a back buffer's pixels are lost after each present. With SDL's software renderer the
// stage is drawn one-to-one in memory, only where it changed, and just those areas are scaled onto the
// window's surface and sent to the screen.
class WindowRenderer : public FrameRenderer {
 public:
  static constexpr std::uint32_t MARGIN_COLOR = 0x202020;

  explicit WindowRenderer(RendererPtr renderer);

  bool drawFrame(Stage& stage, bool force) override;
  std::shared_ptr<BitmapData> readPixels() override { return nullptr; }
  void releaseDisposed() override { scene_->releaseDisposed(); }

 private:
  bool drawOnGpu(Stage& stage, bool force);
  bool drawInMemory(Stage& stage, bool force);
  void openStageSurface(int width, int height);

  RendererPtr renderer_;
  SDL_Window* window_ = nullptr;
  // For drawing in memory: the stage's own pixels and a software renderer on them.
  SurfacePtr stageSurface_;
  RendererPtr stageRenderer_;
  std::unique_ptr<SceneRenderer> scene_;
  int drawnWidth_ = 0;
  int drawnHeight_ = 0;
};

}  // namespace kit::sdl
