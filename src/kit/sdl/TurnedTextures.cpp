/*
 * Caches turned and scaled copies of pictures, keyed by content id and the quantised turn, and
 * keeps a recency list and a byte count in step with the map. entry looks up or makes a surface,
 * texture adds an uploaded copy on demand, and makeRoom evicts from the tail of the list. Each
 * frame's use stamp protects what the current and previous frames drew, so eviction depends on
 * startFrame being called once per frame.
 */
#include "kit/sdl/TurnedTextures.h"

#include <cmath>

#include "kit/Log.h"
#include "kit/sdl/TurnPicture.h"

namespace kit::sdl {

namespace {

constexpr double kDegreeSteps = 16;
constexpr double kScaleSteps = 1024;

// Rounds to the nearest step. For example, 30.03 degrees * 16 = 480.48, which rounds to 480 steps,
// or exactly 30 degrees.
std::int64_t steps(double value, double perUnit) {
  return std::llround(value * perUnit);
}

}  // namespace

Turn Turn::quantised(double degrees, double scaleX, double scaleY, bool smoothing) {
  // fmod keeps the sign of its input, so -90 stays -90 and is then moved to 270; a turn plus whole
  // circles shares its key with the plain turn.
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  return {double(steps(d, kDegreeSteps)) / kDegreeSteps, double(steps(scaleX, kScaleSteps)) / kScaleSteps,
          double(steps(scaleY, kScaleSteps)) / kScaleSteps, smoothing};
}

TurnedTextures::Entry* TurnedTextures::entry(const BitmapData& picture, const Turn& turn) {
  const auto& pixels = picture.sharedPixels();
  // A picture scaled to nothing along an axis shows nothing.
  if (!pixels || picture.width() == 0 || picture.height() == 0 || turn.scaleX <= 0 || turn.scaleY <= 0)
    return nullptr;
  // The key holds the content id rather than the pixels' address, so pictures with equal content
  // ids share one turned copy.
  const Key key{picture.contentId(), steps(turn.degrees, kDegreeSteps), steps(turn.scaleX, kScaleSteps),
                steps(turn.scaleY, kScaleSteps), turn.smoothing};
  auto found = entries_.find(key);
  if (found != entries_.end()) {
    found->second.usedInFrame = frame_;
    // splice moves the key to the front in constant time and leaves the list iterator stored in
    // the entry valid.
    recent_.splice(recent_.begin(), recent_, found->second.recent);
    return &found->second;
  }

  const SDL_Point size = turnedSize(picture, turn);
  const std::size_t bytes = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
  // Room is made before turning, so a picture that cannot fit costs no turning work.
  if (!makeRoom(bytes)) return nullptr;
  SurfacePtr turned = turnPicture(picture, turn);
  if (!turned) {
    Log::info("TurnedTextures", __LINE__, std::string("cannot turn a picture: ") + SDL_GetError());
    return nullptr;
  }
  ++made_;
  SDL_SetSurfaceBlendMode(turned.get(), SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceRLE(turned.get(), 1);
  recent_.push_front(key);
  bytes_ += bytes;
  return &entries_.emplace(key, Entry{pixels, std::move(turned), nullptr, bytes, frame_, recent_.begin()})
              .first->second;
}

bool TurnedTextures::makeRoom(std::size_t bytes) {
  // A picture larger than the whole cap is never made.
  if (bytes > capBytes_) return false;
  // Evicts from the back, the least recently used. For example, at frame 7 an entry last used at
  // frame 6 stops eviction (6 + 1 >= 7), while one last used at frame 5 is dropped.
  while (bytes_ + bytes > capBytes_) {
    if (recent_.empty()) return false;
    auto oldest = entries_.find(recent_.back());
    if (oldest->second.usedInFrame + 1 >= frame_) return false;
    drop(oldest);
  }
  return true;
}

SDL_Surface* TurnedTextures::surface(const BitmapData& picture, const Turn& turn) {
  Entry* entry = this->entry(picture, turn);
  return entry ? entry->surface.get() : nullptr;
}

SDL_Texture* TurnedTextures::texture(const BitmapData& picture, const Turn& turn) {
  Entry* entry = this->entry(picture, turn);
  if (!entry) return nullptr;
  if (!entry->texture) {
    // A second copy of the pixels, counted when made; it may pass the cap by itself rather than leave a
    // picture this frame needs undrawn.
    const std::size_t bytes = entry->bytes;
    entry->texture.reset(SDL_CreateTextureFromSurface(renderer_, entry->surface.get()));
    if (!entry->texture) {
      Log::info("TurnedTextures", __LINE__, std::string("cannot upload a turned picture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(entry->texture.get(), SDL_BLENDMODE_BLEND);
    // The texture's size is taken to equal the surface's, doubling the entry's count.
    entry->bytes += bytes;
    bytes_ += bytes;
  }
  return entry->texture.get();
}

void TurnedTextures::release() {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    // `next` is taken first because drop erases the current element and invalidates its iterator.
    auto next = std::next(entry);
    if (entry->second.pixels.expired()) drop(entry);
    entry = next;
  }
}

void TurnedTextures::drop(std::map<Key, Entry>::iterator entry) {
  bytes_ -= entry->second.bytes;
  // The list node is erased before the map entry, because the iterator used here lives inside that
  // entry.
  recent_.erase(entry->second.recent);
  entries_.erase(entry);
}

}  // namespace kit::sdl
