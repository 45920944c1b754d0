#include "kit/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "kit/Log.h"
#include "kit/WaveFile.h"

namespace kit::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 512;  // about 12 ms at 44.1 kHz
constexpr int kChannels = 16;

class MixerClip : public AudioClip {
 public:
  explicit MixerClip(Mix_Chunk* chunk) : chunk_(chunk) {}
  ~MixerClip() override { Mix_FreeChunk(chunk_); }
  MixerClip(const MixerClip&) = delete;
  MixerClip& operator=(const MixerClip&) = delete;
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};

class MixerAudio : public AudioBackend {
 public:
  MixerAudio() : playing_(Mix_AllocateChannels(kChannels)) {}

  ~MixerAudio() override {
    Mix_HaltChannel(-1);
    playing_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::shared_ptr<AudioClip> load(const std::string& path, const std::string&, bool,
                                  std::string& error) override {
    // Read and checked first: the mixer would wait on a named pipe and play a file cut short as it is.
    const auto wave = readWaveFile(path, error);
    if (!wave) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave->data(), int(wave->size())), 1);
    if (!chunk) {
      error = Mix_GetError();
      return nullptr;
    }
    return std::make_shared<MixerClip>(chunk);
  }

  bool play(const std::shared_ptr<AudioClip>& clip, const std::string&) override {
    auto mixerClip = std::dynamic_pointer_cast<MixerClip>(clip);
    if (!mixerClip) return false;
    const int channel = Mix_PlayChannel(-1, mixerClip->chunk(), 0);
    if (channel < 0 || channel >= int(playing_.size())) return false;
    // The mixer only picks a channel that has finished, so the clip it played before can go now; this one
    // stays alive until the channel is used again, whatever the game drops meanwhile.
    playing_[channel] = std::move(mixerClip);
    return true;
  }

 private:
  std::vector<std::shared_ptr<MixerClip>> playing_;
};

}  // namespace

std::unique_ptr<AudioBackend> openMixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::info("MixerAudio", __LINE__, std::string("no audio device, playing silently: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSamples) != 0) {
    Log::info("MixerAudio", __LINE__, std::string("no audio device, playing silently: ") + Mix_GetError());
    // Ending the subsystem here would wait up to 100 ms for SDL's device watcher to wake, before the first
    // frame; SDL_Quit ends it with the rest when the game closes.
    return nullptr;
  }
  return std::make_unique<MixerAudio>();
}

}  // namespace kit::sdl
