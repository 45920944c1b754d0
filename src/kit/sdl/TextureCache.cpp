#include "kit/sdl/TextureCache.h"

#include "kit/Log.h"

namespace kit::sdl {

namespace {

TexturePtr upload(SDL_Renderer* renderer, const BitmapData& picture) {
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       picture.width(), picture.height()));
  // Pictures hold straight (not premultiplied) alpha, which is what SDL's blend mode expects.
  if (!texture || SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND) != 0 ||
      SDL_UpdateTexture(texture.get(), nullptr, picture.pixels().data(), picture.width() * 4) != 0) {
    Log::info("TextureCache", __LINE__, std::string("cannot upload a picture: ") + SDL_GetError());
    return nullptr;
  }
  return texture;
}

}  // namespace

SDL_Texture* TextureCache::texture(const std::shared_ptr<BitmapData>& picture) {
  if (!picture || picture->disposed() || picture->width() == 0 || picture->height() == 0) return nullptr;
  auto found = entries_.find(picture.get());
  if (found != entries_.end() && !found->second.picture.expired()) {
    Entry& entry = found->second;
    if (entry.version != picture->version()) {
      // A failed upload stays null until the pixels change again, so it is reported once.
      entry.texture = upload(renderer_, *picture);
      entry.version = picture->version();
    }
    return entry.texture.get();
  }
  Entry& entry = entries_[picture.get()];
  entry = Entry{picture, picture->version(), upload(renderer_, *picture)};
  return entry.texture.get();
}

void TextureCache::release() {
  std::erase_if(entries_, [](const auto& item) {
    auto picture = item.second.picture.lock();
    return !picture || picture->disposed();
  });
}

}  // namespace kit::sdl
