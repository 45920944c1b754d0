/*
 * Two audio back ends that read and check wave files but make no sound: a silent one, and a
 * recording one that keeps the name of each clip it plays.
 */
#include "kit/AudioBackend.h"

#include "kit/WaveFile.h"

namespace kit {

namespace {

// A clip that carries only the name it was loaded with.
struct NamedClip : AudioClip {
  std::string name;
};

// Reads and checks the file as the real mixer does, so a broken sound is refused the same way.
std::shared_ptr<AudioClip> openSilently(const std::string& path, const std::string& name,
                                        std::string& error) {
  // A file that readWaveFile rejects gives a null clip.
  if (!readWaveFile(path, error)) return nullptr;
  auto clip = std::make_shared<NamedClip>();
  clip->name = name;
  return clip;
}

class SilentAudio : public AudioBackend {
 public:
  std::shared_ptr<AudioClip> load(const std::string& path, const std::string& name, bool,
                                  std::string& error) override {
    return openSilently(path, name, error);
  }
  // Reports success for any loaded clip without making a sound.
  bool play(const std::shared_ptr<AudioClip>& clip, const std::string&) override { return clip != nullptr; }
};

}  // namespace

std::unique_ptr<AudioBackend> makeSilentAudio() {
  return std::make_unique<SilentAudio>();
}

std::shared_ptr<AudioClip> RecordingAudio::load(const std::string& path, const std::string& name, bool,
                                                std::string& error) {
  return openSilently(path, name, error);
}

bool RecordingAudio::play(const std::shared_ptr<AudioClip>& clip, const std::string& name) {
  // A null clip is refused and not recorded.
  if (!clip) return false;
  // Records the name passed to play, not the one the clip was loaded with.
  played_.push_back(name);
  return true;
}

}  // namespace kit
