#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "kit/BitmapData.h"
#include "kit/Matrix.h"
#include "kit/sdl/TurnedTextures.h"

namespace kit::sdl {

// One thing a frame draws: a picture or a filled rectangle, with everything that decides its pixels, and the
// stage pixels it may touch. Two frames' lists, compared, tell where the picture on screen changed.
struct DrawItem {
  enum class Kind : std::uint8_t {
    Copy,              // an upright picture at its natural size, copied as it is
    Turned,            // a picture turned or scaled, copied from a texture made once
    TurnedByRenderer,  // a picture turned or scaled by the renderer from its upright texture
    Triangles,         // a skewed or mirrored picture, drawn as two textured triangles
    Fill,              // a filled rectangle, axis-aligned or not
  };

  // Identity across frames: the object and which of its parts.
  const void* object = nullptr;
  int part = 0;
  Kind kind = Kind::Copy;
  // This frame only; never followed in an earlier frame's list.
  const BitmapData* picture = nullptr;
  std::uint64_t contentId = 0;
  Matrix toStage;
  Uint8 alpha = 0xFF;
  bool smoothing = false;
  std::uint32_t color = 0;
  Rectangle fill;
  Turn turn;
  // Where a copied picture's top-left corner lands, in the target's pixels.
  int left = 0;
  int top = 0;
  // The stage pixels the item may touch, whole pixels.
  SDL_Rect bounds{};
  // Paints every pixel of its bounds over whatever lies beneath (follows from the other fields).
  bool covers = false;

  bool looksLike(const DrawItem& other) const;
};

// The stage rectangles whose pixels differ between two frames' lists: the old and new bounds of every item
// that changed, came, went or moved in the drawing order.
std::vector<SDL_Rect> changedAreas(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now);

// Merges overlapping rectangles, clipped to the stage; gives the whole stage when the damage covers most of
// it or is too scattered to be worth drawing piece by piece.
std::vector<SDL_Rect> mergedDamage(std::vector<SDL_Rect> rects, const SDL_Rect& stage);

}  // namespace kit::sdl
