#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kit {

// Decoded sound data, as the backend keeps it.
class AudioClip {
 public:
  virtual ~AudioClip() = default;
};

// Where sounds are decoded and mixed. The SDL mixer plays them; tests record them.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Decodes the WAV file at `path` (already resolved); null, with the reason in `error`, when it cannot.
  virtual std::shared_ptr<AudioClip> load(const std::string& path, const std::string& name, bool music,
                                          std::string& error) = 0;
  // Starts the clip once, mixed with whatever plays, and keeps it alive until it ends. False when every
  // channel is busy or the clip is null.
  virtual bool play(const std::shared_ptr<AudioClip>& clip, const std::string& name) = 0;
};

// Plays nothing; the backend of a run without an audio device.
std::unique_ptr<AudioBackend> makeSilentAudio();

// Plays nothing and records, in order, the name of every sound started.
class RecordingAudio : public AudioBackend {
 public:
  std::shared_ptr<AudioClip> load(const std::string& path, const std::string& name, bool music,
                                  std::string& error) override;
  bool play(const std::shared_ptr<AudioClip>& clip, const std::string& name) override;
  const std::vector<std::string>& played() const { return played_; }
  void clear() { played_.clear(); }

 private:
  std::vector<std::string> played_;
};

}  // namespace kit
