#pragma once

#include <memory>
#include <string>

#include "kit/EventDispatcher.h"
#include "kit/URLRequest.h"

namespace kit {

class AudioClip;

// A started sound. Nothing controls it here: it plays once to its end.
class SoundChannel : public EventDispatcher {};

// Loader options; none are needed.
struct SoundLoaderContext {};
struct SoundTransform {};

// A WAV sound file, decoded when the Sound is made. A missing or broken file gives a sound that plays
// nothing, after one log line naming the file and the reason the first time it fails for that reason; a file
// that failed is not read again until it changes.
class Sound : public EventDispatcher {
 public:
  explicit Sound(const URLRequest& stream, const SoundLoaderContext* context = nullptr,
                 bool forcePlayAsMusic = false);

  // Starts the sound once from the beginning, mixed with whatever plays; null when it cannot play (no data,
  // or every channel busy). Only a start time of 0 and no loops are supported.
  std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                     const SoundTransform* transform = nullptr);

  const std::string& url() const { return url_; }
  bool isMusic() const { return music_; }

 private:
  std::string url_;
  bool music_;
  std::shared_ptr<AudioClip> clip_;
};

}  // namespace kit
