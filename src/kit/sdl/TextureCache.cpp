/*
 * Keeps one entry per live pixel buffer, keyed by the buffer's address, holding a texture, a
 * surface and whether the picture is opaque. texture, surface and opaque all go through entry,
 * which resets the entry when the picture's content id has changed or when the address now holds
 * new pixels. The texture and surface are each built lazily on first request. release sweeps out
 * the entries whose pixels have been freed.
 */
#include "kit/sdl/TextureCache.h"

#include <algorithm>
#include <cstring>

#include "kit/Log.h"
#include "kit/sdl/EdgeColours.h"

namespace kit::sdl {

namespace {

// A picture with see-through pixels is uploaded with its edge colours spread into them, as a texture may be
// filtered when scaled or turned.
TexturePtr upload(SDL_Renderer* renderer, const BitmapData& picture, bool opaque) {
  // Only a picture with some alpha below 0xFF gets a spread copy; `spread` must outlive the
  // upload, as `pixels` may point into it.
  const std::vector<std::uint32_t> spread =
      opaque ? std::vector<std::uint32_t>{}
             : withEdgeColoursSpread(picture.pixels(), picture.width(), picture.height());
  const std::uint32_t* pixels = opaque ? picture.pixels().data() : spread.data();
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       picture.width(), picture.height()));
  // The pitch is width * 4 because the picture's pixels are packed 32-bit values with no row
  // padding.
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels, picture.width() * 4) != 0) {
    Log::info("TextureCache", __LINE__, std::string("cannot upload a picture: ") + SDL_GetError());
    return nullptr;
  }
  return texture;
}

bool allOpaque(const BitmapData& picture) {
  // Opaque means the alpha byte is 0xFF in every pixel; a single pixel with lower alpha makes the
  // whole picture blended.
  return std::all_of(picture.pixels().begin(), picture.pixels().end(),
                     [](std::uint32_t p) { return p >> 24 == 0xFF; });
}

}  // namespace

TextureCache::Entry* TextureCache::entry(const BitmapData& picture) {
  const auto& pixels = picture.sharedPixels();
  if (!pixels || picture.width() == 0 || picture.height() == 0) return nullptr;
  auto found = entries_.find(pixels.get());
  // An expired weak reference means the address was freed and reused, so the stale entry is
  // overwritten below as if it were new.
  if (found != entries_.end() && !found->second.pixels.expired()) {
    Entry& entry = found->second;
    // The pixels are the same but the content is new, so the texture and surface are dropped and
    // opacity is worked out again; the next texture call then uploads afresh.
    if (entry.contentId != picture.contentId())
      entry = Entry{pixels, picture.contentId(), {}, {}, allOpaque(picture), false};
    return &entry;
  }
  Entry& entry = entries_[pixels.get()];
  entry = Entry{pixels, picture.contentId(), {}, {}, allOpaque(picture), false};
  return &entry;
}

TextureCache::Texture TextureCache::texture(const BitmapData& picture) {
  Entry* entry = this->entry(picture);
  if (!entry) return {};
  if (!entry->uploaded) {
    entry->texture = upload(renderer_, picture, entry->opaque);
    // Every attempt is counted, failed ones included.
    ++uploads_;
    entry->uploaded = true;
  }
  return {entry->texture.get(), entry->opaque};
}

bool TextureCache::opaque(const BitmapData& picture) {
  const Entry* entry = this->entry(picture);
  return entry && entry->opaque;
}

SDL_Surface* TextureCache::surface(const BitmapData& picture) {
  Entry* entry = this->entry(picture);
  if (!entry) return nullptr;
  if (!entry->surface) {
    entry->surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!entry->surface) return nullptr;
    // The copy goes row by row because the surface's pitch may be wider than width * 4.
    for (int y = 0; y < picture.height(); ++y)
      std::memcpy(static_cast<std::uint8_t*>(entry->surface->pixels) +
                      static_cast<std::size_t>(y) * entry->surface->pitch,
                  picture.pixels().data() + static_cast<std::size_t>(y) * picture.width(),
                  static_cast<std::size_t>(picture.width()) * 4);
    SDL_SetSurfaceBlendMode(entry->surface.get(), entry->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Run-length encoding is turned on only for blended surfaces.
    if (!entry->opaque) SDL_SetSurfaceRLE(entry->surface.get(), 1);
  }
  return entry->surface.get();
}

void TextureCache::release() {
  // Only entries whose pixels have expired are removed; live entries keep their texture and
  // surface.
  std::erase_if(entries_, [](const auto& item) { return item.second.pixels.expired(); });
}

}  // namespace kit::sdl
