#pragma once

#include "kit/Backend.h"
#include "kit/sdl/SceneRenderer.h"

namespace kit::sdl {

// Draws the stage into a window and shows each frame drawn. The stage keeps its own size whatever the window
// does: it is drawn scaled to fit the window's drawable area (its pixels, so pictures stay sharp on dense
// screens), its aspect kept and centred, clipped to its own rectangle, with plain dark margins around it.
class WindowRenderer : public FrameRenderer {
 public:
  static constexpr std::uint32_t MARGIN_COLOR = 0x202020;

  explicit WindowRenderer(RendererPtr renderer) : renderer_(std::move(renderer)), scene_(renderer_.get()) {}

  bool drawFrame(Stage& stage, bool force) override;
  std::shared_ptr<BitmapData> readPixels() override { return nullptr; }
  void releaseDisposed() override { scene_.releaseDisposed(); }

 private:
  void fillMargins(int outputWidth, int outputHeight, const SDL_Rect& shown);

  RendererPtr renderer_;
  SceneRenderer scene_;
  int drawnWidth_ = 0;
  int drawnHeight_ = 0;
};

}  // namespace kit::sdl
