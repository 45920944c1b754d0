/*
 * Loads a sound through the runtime's audio backend when it is made. It skips a file whose earlier
 * failure still matches its stamp, and logs a failure only when remember reports it. play passes
 * the clip, which may be null, to the backend and gives a channel only when the backend started
 * it.
 */
#include "kit/Sound.h"

#include "kit/AudioBackend.h"
#include "kit/DataFile.h"
#include "kit/Files.h"
#include "kit/Log.h"
#include "kit/Runtime.h"

namespace kit {

Sound::Sound(const URLRequest& stream, const SoundLoaderContext*, bool forcePlayAsMusic)
    : url_(stream.url), music_(forcePlayAsMusic) {
  const std::string path = Files::resolve(url_);
  const FileStamp stamp = FileStamp::of(path);
  LoadFailures& failures = Runtime::get().loadFailures();
  if (failures.unchanged(path, stamp)) return;
  std::string error;
  clip_ = Runtime::get().audio().load(path, url_, music_, error);
  if (clip_)
    failures.forget(path);
  else if (failures.remember(path, stamp, error))
    Log::info("Sound", __LINE__, "cannot load sound \"" + url_ + "\": " + error);
}

std::shared_ptr<SoundChannel> Sound::play(double, int, const SoundTransform*) {
  if (!Runtime::get().audio().play(clip_, url_)) return nullptr;
  return std::make_shared<SoundChannel>();
}

}  // namespace kit
