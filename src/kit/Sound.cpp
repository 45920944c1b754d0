#include "kit/Sound.h"

#include "kit/AudioBackend.h"
#include "kit/Files.h"
#include "kit/Runtime.h"

namespace kit {

Sound::Sound(const URLRequest& stream, const SoundLoaderContext*, bool forcePlayAsMusic)
    : url_(stream.url), music_(forcePlayAsMusic) {
  clip_ = Runtime::get().audio().load(Files::resolve(url_), url_, music_);
}

std::shared_ptr<SoundChannel> Sound::play(double, int, const SoundTransform*) {
  if (!Runtime::get().audio().play(clip_, url_)) return nullptr;
  return std::make_shared<SoundChannel>();
}

}  // namespace kit
