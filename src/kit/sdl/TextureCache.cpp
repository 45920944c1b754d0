#include "kit/sdl/TextureCache.h"

#include <algorithm>

#include "kit/Log.h"

namespace kit::sdl {

namespace {

TexturePtr upload(SDL_Renderer* renderer, const BitmapData& picture) {
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       picture.width(), picture.height()));
  if (!texture ||
      SDL_UpdateTexture(texture.get(), nullptr, picture.pixels().data(), picture.width() * 4) != 0) {
    Log::info("TextureCache", __LINE__, std::string("cannot upload a picture: ") + SDL_GetError());
    return nullptr;
  }
  return texture;
}

bool opaque(const BitmapData& picture) {
  return std::all_of(picture.pixels().begin(), picture.pixels().end(),
                     [](std::uint32_t p) { return p >> 24 == 0xFF; });
}

}  // namespace

TextureCache::Texture TextureCache::texture(const BitmapData& picture) {
  const auto& pixels = picture.sharedPixels();
  if (!pixels || picture.width() == 0 || picture.height() == 0) return {};
  auto found = entries_.find(pixels.get());
  if (found != entries_.end() && !found->second.pixels.expired()) {
    Entry& entry = found->second;
    if (entry.contentId != picture.contentId()) {
      // A failed upload stays null until the pixels change again, so it is reported once.
      entry.texture = upload(renderer_, picture);
      entry.opaque = opaque(picture);
      entry.contentId = picture.contentId();
    }
    return {entry.texture.get(), entry.opaque};
  }
  Entry& entry = entries_[pixels.get()];
  entry = Entry{pixels, picture.contentId(), upload(renderer_, picture), opaque(picture)};
  return {entry.texture.get(), entry.opaque};
}

void TextureCache::release() {
  std::erase_if(entries_, [](const auto& item) { return item.second.pixels.expired(); });
}

}  // namespace kit::sdl
