#pragma once

#include <cstdint>
#include <optional>

#include "kit/Matrix.h"
#include "kit/Stage.h"
#include "kit/sdl/TextureCache.h"

namespace kit {
class Bitmap;
class Shape;
}  // namespace kit

namespace kit::sdl {

// Draws a stage with an SDL renderer, whatever it draws into: cleared to the stage colour, then the display
// tree back to front, each picture as two textured triangles under its full matrix and accumulated alpha, and
// each filled rectangle the same way without a texture. Draws only when the scene or the size changed.
class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

  // Draws when the scene changed since the last frame drawn, when the target's size changed, or when forced;
  // returns whether it drew. The caller presents or reads the frame.
  bool drawIfChanged(Stage& stage, int targetWidth, int targetHeight, bool force);
  // Drops the textures of disposed and destroyed pictures.
  void releaseDisposed() { textures_.release(); }
  const TextureCache& textures() const { return textures_; }

 private:
  void draw(const DisplayObject& object, const Matrix& parentToStage, double parentAlpha);
  void drawPicture(const Bitmap& bitmap, const Matrix& toStage, double alpha);
  void drawShape(const Shape& shape, const Matrix& toStage, double alpha);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  std::optional<std::uint64_t> drawnChange_;
  int drawnWidth_ = 0;
  int drawnHeight_ = 0;
};

}  // namespace kit::sdl
