#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kit/Matrix.h"
#include "kit/Stage.h"
#include "kit/sdl/DrawList.h"
#include "kit/sdl/TextureCache.h"
#include "kit/sdl/TurnedTextures.h"

namespace kit {
class Bitmap;
class Shape;
}  // namespace kit

namespace kit::sdl {

// Draws a stage with an SDL renderer, whatever it draws into, in stage pixels (a scale and viewport set on
// the renderer place the stage on the target). Upright pictures are copied as they are; turned or scaled ones
// are turned by the renderer from the upright texture when it is a GPU's, else copied from a picture turned
// once per angle and scale; skewed and mirrored ones are drawn as triangles; filled rectangles are filled.
// Draws only when the scene or the size changed, and then, on a target that keeps its pixels between frames,
// only the areas that changed: the result is the same as a full redraw. A redraw of the whole stage sets no
// clip of its own, so that a clip set by the caller (in output pixels) bounds it.
class SceneRenderer {
 public:
  static constexpr std::size_t kTurnedTexturesCap = 32u << 20;

  explicit SceneRenderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr)
      : renderer_(renderer), target_(target), textures_(renderer), turned_(renderer, kTurnedTexturesCap) {}

  // Draws when the scene changed since the last frame drawn, when the target's size changed, or when forced;
  // returns whether it drew. The caller presents or reads the frame.
  bool drawIfChanged(Stage& stage, int targetWidth, int targetHeight, bool force);
  // For a target whose pixels are lost after each present (a GPU window's back buffer): every frame drawn is
  // drawn whole.
  void setRedrawEveryFrame(bool v) { redrawEveryFrame_ = v; }
  // For a renderer that turns and scales pictures well and fast (a GPU's): they are drawn from their upright
  // textures, and no turned picture is made.
  void setTurnOnRenderer(bool v) { turnOnRenderer_ = v; }
  // The stage rectangles the last frame drawn changed; the whole stage after a full redraw.
  const std::vector<SDL_Rect>& damage() const { return damage_; }
  // Drops the textures of disposed and destroyed pictures.
  void releaseDisposed();
  const TextureCache& textures() const { return textures_; }
  const TurnedTextures& turnedTextures() const { return turned_; }

 private:
  void fillArea(const SDL_Rect& area, std::uint32_t rgb);
  void collect(const DisplayObject& object, const Matrix& parentToStage, double parentAlpha);
  void collectPicture(const Bitmap& bitmap, const Matrix& toStage, Uint8 alpha);
  void collectShape(const Shape& shape, const Matrix& toStage, double alpha);
  void add(DrawItem item);
  void drawItem(const DrawItem& item);
  void drawWithRenderer(const DrawItem& item);
  bool blit(SDL_Surface* surface, SDL_Rect where);
  void drawTriangles(SDL_Texture* texture, const DrawItem& item, const Rectangle& local, SDL_Color color);

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  // Blitting onto target_ this frame; renderer commands are then flushed at once to keep the drawing order.
  bool direct_ = false;
  SDL_Rect area_{};
  TextureCache textures_;
  TurnedTextures turned_;
  bool redrawEveryFrame_ = false;
  bool turnOnRenderer_ = false;
  std::optional<std::uint64_t> drawnChange_;
  int drawnWidth_ = 0;
  int drawnHeight_ = 0;
  std::uint32_t drawnColor_ = 0;
  float drawnScale_ = 1;
  float scale_ = 1;
  SDL_Rect stageRect_{};
  std::vector<DrawItem> drawn_;
  std::vector<DrawItem> items_;
  std::vector<SDL_Rect> damage_;
};

}  // namespace kit::sdl
