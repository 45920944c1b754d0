#pragma once

namespace kit::sdl {

// Where the stage shows in a window: scaled to fit the output with its aspect kept and centred; the rest of
// the output is margin. Plain numbers only, so the window's geometry can be checked without a window.
struct StageFit {
  // The stage's rectangle in the output, in output pixels (window points for pointer positions, drawable
  // pixels for drawing), and the output pixels per stage pixel.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  double scale = 1;

  static StageFit of(int stageWidth, int stageHeight, int outputWidth, int outputHeight);

  // The stage point under an output point; outside the stage when the point is in a margin.
  double stageX(double outputX) const { return (outputX - x) / scale; }
  double stageY(double outputY) const { return (outputY - y) / scale; }
  bool shows(double outputX, double outputY) const {
    return outputX >= x && outputX < x + width && outputY >= y && outputY < y + height;
  }
};

struct WindowSize {
  int width = 0;
  int height = 0;
};

// The size a window opens at: the stage's own size when the usable area holds it, else the largest size of
// the stage's aspect that fits.
WindowSize openingSize(int stageWidth, int stageHeight, int usableWidth, int usableHeight);

// A rectangle of the screen, in screen points.
struct ScreenArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// What the window manager draws around a window's client area: its title bar and borders.
struct WindowFrame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// Where a window's client area goes so that the window, frame included, lies centred in the usable area:
// at the opening size for the room left inside the frame.
ScreenArea framedPlace(int stageWidth, int stageHeight, const ScreenArea& usable, const WindowFrame& frame);

}  // namespace kit::sdl
