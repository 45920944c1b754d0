#include "kit/AudioBackend.h"

#include <fstream>

#include "kit/Log.h"

namespace kit {

namespace {

struct NamedClip : AudioClip {
  std::string name;
};

// Opens the file as the real mixer would, so a missing sound is reported the same way.
std::shared_ptr<AudioClip> openSilently(const std::string& path, const std::string& name) {
  std::ifstream file(path, std::ios::binary);
  if (!file || file.peek() == std::ifstream::traits_type::eof()) {
    Log::info("Sound", __LINE__, "cannot load sound \"" + name + "\": missing or empty file");
    return nullptr;
  }
  auto clip = std::make_shared<NamedClip>();
  clip->name = name;
  return clip;
}

class SilentAudio : public AudioBackend {
 public:
  std::shared_ptr<AudioClip> load(const std::string& path, const std::string& name, bool) override {
    return openSilently(path, name);
  }
  bool play(const std::shared_ptr<AudioClip>& clip, const std::string&) override { return clip != nullptr; }
};

}  // namespace

std::unique_ptr<AudioBackend> makeSilentAudio() {
  return std::make_unique<SilentAudio>();
}

std::shared_ptr<AudioClip> RecordingAudio::load(const std::string& path, const std::string& name, bool) {
  return openSilently(path, name);
}

bool RecordingAudio::play(const std::shared_ptr<AudioClip>& clip, const std::string& name) {
  if (!clip) return false;
  played_.push_back(name);
  return true;
}

}  // namespace kit
