// Placeholder until the SDL renderer lands: draws nothing.
#include "kit/Backend.h"

namespace kit::backend {

namespace {
class NullRenderer : public FrameRenderer {
 public:
  bool drawFrame(Stage&, bool) override { return false; }
  std::shared_ptr<BitmapData> readPixels() override { return nullptr; }
  void releaseDisposed() override {}
};
}  // namespace

std::unique_ptr<FrameRenderer> makeMemoryRenderer(int, int) { return std::make_unique<NullRenderer>(); }

}  // namespace kit::backend
