/*
 * Works out, in plain integers, where a stage keeps its aspect inside an output and where a window
 * should open. openingSize builds on StageFit::of, and framedPlace builds on openingSize after
 * taking the frame's sides out of the usable area.
 */
#include "kit/sdl/StageFit.h"

#include <algorithm>
#include <cmath>

namespace kit::sdl {

StageFit StageFit::of(int stageWidth, int stageHeight, int outputWidth, int outputHeight) {
  // A minimised window has no size; nothing shows then, and positions still map to something finite.
  if (outputWidth <= 0 || outputHeight <= 0 || stageWidth <= 0 || stageHeight <= 0)
    return {0, 0, stageWidth, stageHeight, 1};
  StageFit fit;
  // The smaller ratio makes the stage fit both ways. For example, a 320x240 stage in a 1000x600
  // output gets min(3.125, 2.5) = 2.5, so it shows at 800x600.
  fit.scale = std::min(double(outputWidth) / stageWidth, double(outputHeight) / stageHeight);
  // Rounding the scaled size could pass the output by a pixel, so it is clamped to the output.
  fit.width = std::min(outputWidth, int(std::lround(stageWidth * fit.scale)));
  fit.height = std::min(outputHeight, int(std::lround(stageHeight * fit.scale)));
  // Integer halving puts any odd leftover pixel on the right or bottom. In the example, x = (1000
  // - 800) / 2 = 100 and y = 0.
  fit.x = (outputWidth - fit.width) / 2;
  fit.y = (outputHeight - fit.height) / 2;
  return fit;
}

WindowSize openingSize(int stageWidth, int stageHeight, int usableWidth, int usableHeight) {
  if (usableWidth <= 0 || usableHeight <= 0 || (usableWidth >= stageWidth && usableHeight >= stageHeight))
    return {stageWidth, stageHeight};
  const StageFit fit = StageFit::of(stageWidth, stageHeight, usableWidth, usableHeight);
  return {fit.width, fit.height};
}

ScreenArea framedPlace(int stageWidth, int stageHeight, const ScreenArea& usable, const WindowFrame& frame) {
  const int frameWidth = frame.left + frame.right, frameHeight = frame.top + frame.bottom;
  const WindowSize size = openingSize(stageWidth, stageHeight, std::max(1, usable.width - frameWidth),
                                      std::max(1, usable.height - frameHeight));
  return {usable.x + (usable.width - size.width - frameWidth) / 2 + frame.left,
          usable.y + (usable.height - size.height - frameHeight) / 2 + frame.top, size.width, size.height};
}

}  // namespace kit::sdl
