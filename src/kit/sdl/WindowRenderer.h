#pragma once

#include <memory>

#include "kit/Backend.h"
#include "kit/sdl/SdlHandles.h"
#include "kit/sdl/WindowMargins.h"

namespace kit::sdl {

// Draws the stage into a window and shows each frame drawn. The stage keeps its own size whatever the window
// does: it is shown scaled to fit the window, its aspect kept and centred, with plain dark margins around it.
// SDL's software renderer on a window draws through a SoftwarePresenter; any other renderer (a GPU's, or a
// software renderer on a surface of its own, with no window to present to) through a GpuPresenter.
class WindowRenderer : public FrameRenderer {
 public:
  static constexpr std::uint32_t MARGIN_COLOR = kMarginColor;

  explicit WindowRenderer(RendererPtr renderer);

  bool drawFrame(Stage& stage, bool force) override { return presenter_->drawFrame(stage, force); }
  std::shared_ptr<BitmapData> readPixels() override { return nullptr; }
  void releaseDisposed() override { presenter_->releaseDisposed(); }

 private:
  // The presenter goes first: its textures belong to the renderer.
  RendererPtr renderer_;
  std::unique_ptr<FrameRenderer> presenter_;
};

}  // namespace kit::sdl
