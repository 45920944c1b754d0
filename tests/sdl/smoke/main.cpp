// Starts a small program on the window loop, lets it draw some frames, then closes it as a user would.
#include <SDL.h>

#include <cstdio>

#include "kit/Bitmap.h"
#include "kit/Lib.h"
#include "kit/MovieClip.h"
#include "kit/Runtime.h"
#include "kit/Shape.h"
#include "kit/Stage.h"

namespace {

// The tenth frame pushes a quit event, and main expects exactly this many frames in all.
constexpr int kFrames = 10;

// Builds the scene: an opaque 64 x 64 picture at (100, 100) and a half-black rectangle over 1024 x
// 768, plus a frame handler that turns the picture 10 degrees per frame.
void build() {
  auto picture = std::make_shared<kit::BitmapData>(64, 64, true, 0xFF3366CC);
  auto bitmap = std::make_shared<kit::Bitmap>(picture, true);
  bitmap->setX(100);
  bitmap->setY(100);
  kit::Lib::current()->addChild(bitmap);
  auto dimmer = std::make_shared<kit::Shape>();
  dimmer->graphics().beginFill(0x000000, 0.5);
  dimmer->graphics().drawRect(0, 0, 1024, 768);
  kit::Lib::current()->addChild(dimmer);

  // The counter lives on the heap, so the handler, which captures it by value, keeps it alive
  // after build returns.
  auto frames = std::make_shared<int>(0);
  kit::Runtime::get().addFrameHandler([bitmap, frames](double) {
    bitmap->setRotation(bitmap->rotation() + 10);
    if (++*frames == kFrames) {
      // Quitting through a pushed SDL_QUIT event ends the loop the way closing the window would.
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
}

}  // namespace

int main() {
  int started = 0;
  int framesBeforeStart = -1;
  int frames = 0;
  kit::Lib::create(
      [&] {
        ++started;
        framesBeforeStart = frames;
        // Counts frames as seen by a handler registered before build adds its own.
        kit::Runtime::get().addFrameHandler([&](double) { ++frames; });
        build();
      },
      0, 0, 60, 0xFFFFFF, kit::Lib::RESIZABLE | kit::Lib::HARDWARE, "Smoke", "org.example.smoke");
  // Fails unless the start callback ran once, before any frame, and no frame ran after the
  // quitting one.
  if (started != 1 || framesBeforeStart != 0 || frames != kFrames) {
    std::fprintf(stderr, "started %d times, %d frames before the start, %d frames in all\n", started,
                 framesBeforeStart, frames);
    return 1;
  }
  return 0;
}
