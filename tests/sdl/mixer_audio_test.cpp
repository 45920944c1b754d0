/*
 * Tests the SDL_mixer audio backend on SDL's dummy driver. Clips are loaded from WAV files written
 * to a temporary folder, and play holds each clip on a channel. The fixture opens a fresh backend
 * for each test and records log lines through the headless stage.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "WaveBytes.h"
#include "kit/HeadlessStage.h"
#include "kit/sdl/MixerAudio.h"

namespace {

class MixerAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // The last argument, 0, keeps any audio driver already set in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio = kit::sdl::openMixerAudio();
    ASSERT_TRUE(audio) << "the dummy audio driver should open";
  }

  // Long enough to keep its channel busy for the whole test.
  std::shared_ptr<kit::AudioClip> longSound() {
    std::string error;
    return audio->load(folder.file("long.wav", fixtures::silentWav(5 * 44100)), "long", false, error);
  }

  kit::HeadlessStage headless;  // records log lines
  fixtures::TempFolder folder;
  std::unique_ptr<kit::AudioBackend> audio;
};

TEST_F(MixerAudioTest, PlayingSoundStaysAliveAfterTheGameDropsItUntilItsChannelIsDone) {
  auto clip = longSound();
  ASSERT_TRUE(clip);
  const std::weak_ptr<kit::AudioClip> watched = clip;
  ASSERT_TRUE(audio->play(clip, "long"));
  clip.reset();
  EXPECT_FALSE(watched.expired());

  // With every channel halted, the next play frees the finished channel's clip, so the dropped
  // clip expires.
  Mix_HaltChannel(-1);  // as if it had played to its end
  ASSERT_TRUE(audio->play(longSound(), "long"));
  EXPECT_TRUE(watched.expired());
}

TEST_F(MixerAudioTest, PlayFailsOnlyWhenEveryChannelIsBusy) {
  auto clip = longSound();
  ASSERT_TRUE(clip);
  // One clip may play on several channels at once; the seventeenth play finds no channel free.
  for (int channel = 0; channel < 16; ++channel) ASSERT_TRUE(audio->play(clip, "long")) << channel;
  EXPECT_FALSE(audio->play(clip, "long"));
  EXPECT_FALSE(audio->play(nullptr, "none"));
}

// The mixer itself would wait on the pipe, and take a file cut short as a shorter sound.
TEST_F(MixerAudioTest, FileThatIsNotAWholeWavGivesNoClipAndTheReason) {
  const auto wav = fixtures::silentWav(1000);
  struct Case {
    std::string path;
    std::string reasonHas;
  };
  const Case cases[] = {
      {folder.path("missing.wav"), "missing"},
      {folder.file("header.wav", {'R', 'I', 'F', 'F', 1, 2}), "cut short"},
      {folder.file("data.wav", std::vector<std::uint8_t>(wav.begin(), wav.end() - 1)), "cut short"},
      {folder.file("ogg.wav", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}), "not a WAV sound"},
      {folder.pipe("pipe.wav"), "named pipe"},
  };
  for (const auto& c : cases) {
    std::string error;
    // Each failure reports only through error; the log check at the end shows that none of them
    // wrote a line.
    EXPECT_EQ(audio->load(c.path, "broken", false, error), nullptr) << c.path;
    EXPECT_NE(error.find(c.reasonHas), std::string::npos) << c.path << ": " << error;
  }
  std::string error;
  EXPECT_NE(audio->load(folder.file("noted.wav", fixtures::silentWav(1000, true)), "noted", false, error),
            nullptr)
      << error;
  EXPECT_TRUE(headless.logLines().empty()) << "the sound that asked reports, once";
}

}  // namespace
