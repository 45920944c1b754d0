#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "kit/BitmapData.h"
#include "kit/sdl/SdlHandles.h"

namespace kit::sdl {

// The renderer's textures, one per picture, uploaded the first time the picture is drawn and again whenever
// its pixels change. A picture that is disposed or destroyed loses its texture at the next release.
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
  Texture texture(const std::shared_ptr<BitmapData>& picture);
  // Drops the textures of pictures that were disposed or destroyed.
  void release();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const BitmapData> picture;
    std::uint64_t version = 0;
    TexturePtr texture;
    bool opaque = false;
  };

  SDL_Renderer* renderer_;
  // Keyed by address; the weak reference tells a live picture from a new one at a reused address.
  std::unordered_map<const BitmapData*, Entry> entries_;
};

}  // namespace kit::sdl
