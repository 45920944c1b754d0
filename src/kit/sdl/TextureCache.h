#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "kit/BitmapData.h"
#include "kit/sdl/SdlHandles.h"

namespace kit::sdl {

// The renderer's textures, one per set of pixels (pictures decoded from the same file share one), uploaded
// the first time the pixels are drawn and again whenever they change. Pixels that no picture holds any more
// lose their texture at the next release.
class TextureCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    // Every pixel fully opaque: drawn at full alpha it may simply replace what lies beneath, which is faster.
    bool opaque = false;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The texture showing the picture's current pixels; null for a disposed or empty picture, or when the
  // renderer cannot hold it.
  Texture texture(const BitmapData& picture);
  // The same as a surface whose see-through runs are skipped and opaque runs copied whole when blitted (fast
  // in software); blended unless wholly opaque. Null as for `texture`.
  SDL_Surface* surface(const BitmapData& picture);
  // Whether every pixel is fully opaque.
  bool opaque(const BitmapData& picture);
  // Drops the textures of pixels that no picture holds any more.
  void release();
  std::size_t size() const { return entries_.size(); }
  // Textures made or remade since the cache was made.
  std::uint64_t uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<const std::vector<std::uint32_t>> pixels;
    std::uint64_t contentId = 0;
    TexturePtr texture;
    SurfacePtr surface;
    bool opaque = false;
    // A failed upload stays null until the pixels change again, so it is reported once.
    bool uploaded = false;
  };

  // The entry for the picture's current pixels, emptied when they changed; null for no pixels.
  Entry* entry(const BitmapData& picture);

  SDL_Renderer* renderer_;
  // Keyed by the pixels' address; the weak reference tells live pixels from new ones at a reused address.
  std::unordered_map<const void*, Entry> entries_;
  std::uint64_t uploads_ = 0;
};

}  // namespace kit::sdl
