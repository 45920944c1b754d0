#include "kit/sdl/TurnedTextures.h"

#include <SDL2_rotozoom.h>

#include <cmath>

#include "kit/Log.h"

namespace kit::sdl {

namespace {

constexpr double kDegreeSteps = 16;
constexpr double kScaleSteps = 1024;

std::int64_t steps(double value, double perUnit) {
  return std::llround(value * perUnit);
}

}  // namespace

Turn Turn::quantised(double degrees, double scaleX, double scaleY, bool smoothing) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  return {double(steps(d, kDegreeSteps)) / kDegreeSteps, double(steps(scaleX, kScaleSteps)) / kScaleSteps,
          double(steps(scaleY, kScaleSteps)) / kScaleSteps, smoothing};
}

TurnedTextures::Entry* TurnedTextures::entry(const BitmapData& picture, const Turn& turn) {
  const auto& pixels = picture.sharedPixels();
  if (!pixels || picture.width() == 0 || picture.height() == 0) return nullptr;
  const Key key{picture.contentId(), steps(turn.degrees, kDegreeSteps), steps(turn.scaleX, kScaleSteps),
                steps(turn.scaleY, kScaleSteps), turn.smoothing};
  auto found = entries_.find(key);
  if (found != entries_.end()) {
    recent_.splice(recent_.begin(), recent_, found->second.recent);
    return &found->second;
  }

  SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels->data()),
                                                       picture.width(), picture.height(), 32,
                                                       picture.width() * 4, SDL_PIXELFORMAT_ARGB8888));
  // SDL2_gfx turns counter-clockwise; the display list turns clockwise on a screen whose y grows downwards.
  SurfacePtr turned(source ? rotozoomSurfaceXY(source.get(), -turn.degrees, turn.scaleX, turn.scaleY,
                                               turn.smoothing ? SMOOTHING_ON : SMOOTHING_OFF)
                           : nullptr);
  if (!turned) {
    Log::info("TurnedTextures", __LINE__, std::string("cannot turn a picture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(turned.get(), SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceRLE(turned.get(), 1);
  // Counted twice: the texture, made when first needed, is a second copy.
  const std::size_t bytes = static_cast<std::size_t>(turned->w) * turned->h * 4 * 2;
  while (!recent_.empty() && bytes_ + bytes > capBytes_) drop(entries_.find(recent_.back()));
  recent_.push_front(key);
  bytes_ += bytes;
  return &entries_.emplace(key, Entry{pixels, std::move(turned), nullptr, bytes, recent_.begin()})
              .first->second;
}

SDL_Surface* TurnedTextures::surface(const BitmapData& picture, const Turn& turn) {
  Entry* entry = this->entry(picture, turn);
  return entry ? entry->surface.get() : nullptr;
}

SDL_Texture* TurnedTextures::texture(const BitmapData& picture, const Turn& turn) {
  Entry* entry = this->entry(picture, turn);
  if (!entry) return nullptr;
  if (!entry->texture) {
    entry->texture.reset(SDL_CreateTextureFromSurface(renderer_, entry->surface.get()));
    if (!entry->texture) {
      Log::info("TurnedTextures", __LINE__, std::string("cannot upload a turned picture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(entry->texture.get(), SDL_BLENDMODE_BLEND);
  }
  return entry->texture.get();
}

void TurnedTextures::release() {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    auto next = std::next(entry);
    if (entry->second.pixels.expired()) drop(entry);
    entry = next;
  }
}

void TurnedTextures::drop(std::map<Key, Entry>::iterator entry) {
  bytes_ -= entry->second.bytes;
  recent_.erase(entry->second.recent);
  entries_.erase(entry);
}

}  // namespace kit::sdl
