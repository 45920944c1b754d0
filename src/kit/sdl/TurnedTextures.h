#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "kit/BitmapData.h"
#include "kit/sdl/SdlHandles.h"

namespace kit::sdl {

// How a picture is turned and scaled: degrees clockwise and the scale along each of its own axes, already
// rounded to the steps the cache keeps (see `quantised`).
struct Turn {
  double degrees = 0;
  double scaleX = 1;
  double scaleY = 1;
  bool smoothing = false;

  // Rounds to steps fine enough not to show (1/16 degree, 1/1024 of scale), coarse enough that a picture held
  // still hits the cache.
  static Turn quantised(double degrees, double scaleX, double scaleY, bool smoothing);
};

// Pictures turned and scaled once, with bilinear filtering in premultiplied alpha when smoothing, and kept to
// copy upright: SDL's software path for turned triangles is slow and unfiltered. A turned picture is centred
// on the picture's centre, with room for the filter's soft edge. The least recently used go first once the
// pictures pass a memory cap, but never one that this frame or the last used: what does not fit then is not
// made, and the caller draws it some other way. Pixels that no picture holds any more lose theirs at release.
class TurnedTextures {
 public:
  TurnedTextures(SDL_Renderer* renderer, std::size_t capBytes) : renderer_(renderer), capBytes_(capBytes) {}

  // A new frame: what the frame before it used may go from now on.
  void startFrame() { ++frame_; }
  // The picture turned about its centre, as a run-length encoded surface for blitting in software or as a
  // texture; null for a disposed or empty picture, when it does not fit, or when SDL cannot make it.
  SDL_Surface* surface(const BitmapData& picture, const Turn& turn);
  SDL_Texture* texture(const BitmapData& picture, const Turn& turn);
  void release();
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  // How many turned pictures were made so far.
  std::size_t made() const { return made_; }

 private:
  using Key = std::tuple<std::uint64_t, std::int64_t, std::int64_t, std::int64_t, bool>;
  struct Entry {
    std::weak_ptr<const std::vector<std::uint32_t>> pixels;
    SurfacePtr surface;
    TexturePtr texture;
    std::size_t bytes = 0;
    std::uint64_t usedInFrame = 0;
    std::list<Key>::iterator recent;
  };

  Entry* entry(const BitmapData& picture, const Turn& turn);
  // Makes room for `bytes` more; false when only what this frame or the last used could go.
  bool makeRoom(std::size_t bytes);
  void drop(std::map<Key, Entry>::iterator entry);

  SDL_Renderer* renderer_;
  std::size_t capBytes_;
  std::size_t bytes_ = 0;
  std::size_t made_ = 0;
  std::uint64_t frame_ = 1;
  std::map<Key, Entry> entries_;
  // Most recently used first.
  std::list<Key> recent_;
};

}  // namespace kit::sdl
