#pragma once

#include "kit/Backend.h"
#include "kit/sdl/MemoryCanvas.h"

namespace kit::sdl {

// Shows the stage on a window's surface without a GPU: the stage is drawn one-to-one in memory, only where it
// changed, and just those areas are copied or scaled onto the window's surface, with dark margins, and sent
// to the screen; in a window of the stage's own size it is drawn straight into the window's surface.
class SoftwarePresenter : public FrameRenderer {
 public:
  explicit SoftwarePresenter(SDL_Window* window);

  bool drawFrame(Stage& stage, bool force) override;
  std::shared_ptr<BitmapData> readPixels() override { return nullptr; }
  void releaseDisposed() override { canvas_.scene().releaseDisposed(); }

 private:
  bool drawOnWindowSurface(SDL_Surface& output, Stage& stage, bool force);

  SDL_Window* window_;
  MemoryCanvas canvas_;
  int stageWidth_ = -1;
  int stageHeight_ = -1;
  int drawnWidth_ = 0;
  int drawnHeight_ = 0;
};

}  // namespace kit::sdl
