#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kit/URLRequest.h"

namespace kit {

class BitmapData;
class MovieClip;

struct Lib {
  static constexpr int FULLSCREEN = 1;
  static constexpr int BORDERLESS = 2;
  static constexpr int RESIZABLE = 4;
  static constexpr int HARDWARE = 8;

  // Opens the window and its stage, calls `onLoaded` once before any input or frame, then runs the frame and
  // input loop until the window is closed or the process is asked to end, and returns. The stage has the size
  // asked for (0 x 0 asks for 1024 x 768) whatever the window does: the window opens at that size when the
  // display has room, else at the largest size of its aspect that fits with the window manager's frame,
  // centred in the usable area, and shows the stage scaled to fit, centred, with dark margins; F11 toggles
  // full screen and Escape leaves it. The package identifier names the window's application class. A second
  // call is refused and returns at once. Throws std::runtime_error when no window can open, and when no
  // display can be reached (unless SDL_VIDEODRIVER names SDL's offscreen or dummy driver).
  static void create(std::function<void()> onLoaded, int width, int height, double frameRate = 60,
                     std::uint32_t color = 0xFFFFFF,
                     int flags = FULLSCREEN | BORDERLESS | RESIZABLE | HARDWARE,
                     const std::string& title = "", const std::string& packageId = "",
                     std::shared_ptr<BitmapData> icon = nullptr);

  // The root container: created on the first read and put on the stage.
  static const std::shared_ptr<MovieClip>& current();

  // Hands a web or mail address to the device, which opens it outside the program; failures are logged.
  static void getURL(const URLRequest& request, const std::string& target = "");
};

}  // namespace kit
