#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "kit/HeadlessStage.h"
#include "kit/sdl/MixerAudio.h"

namespace {

// A mono 16-bit WAV of `seconds` of silence: long enough to keep its channel busy for the whole test.
std::vector<std::uint8_t> silentWav(int seconds) {
  const std::uint32_t rate = 44100, dataBytes = rate * 2 * seconds;
  std::vector<std::uint8_t> wav;
  auto text = [&](const char* s) { wav.insert(wav.end(), s, s + 4); };
  auto number = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(std::uint8_t(v >> (8 * i)));
  };
  text("RIFF");
  number(36 + dataBytes, 4);
  text("WAVE");
  text("fmt ");
  number(16, 4);
  number(1, 2);  // PCM
  number(1, 2);  // mono
  number(rate, 4);
  number(rate * 2, 4);
  number(2, 2);
  number(16, 2);
  text("data");
  number(dataBytes, 4);
  wav.resize(wav.size() + dataBytes, 0);
  return wav;
}

class MixerAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio = kit::sdl::openMixerAudio();
    ASSERT_TRUE(audio) << "the dummy audio driver should open";
  }

  std::shared_ptr<kit::AudioClip> longSound() {
    return audio->load(folder.file("long.wav", silentWav(5)), "long", false);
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

  Mix_HaltChannel(-1);  // as if it had played to its end
  ASSERT_TRUE(audio->play(longSound(), "long"));
  EXPECT_TRUE(watched.expired());
}

TEST_F(MixerAudioTest, PlayFailsOnlyWhenEveryChannelIsBusy) {
  auto clip = longSound();
  ASSERT_TRUE(clip);
  for (int channel = 0; channel < 16; ++channel) ASSERT_TRUE(audio->play(clip, "long")) << channel;
  EXPECT_FALSE(audio->play(clip, "long"));
  EXPECT_FALSE(audio->play(nullptr, "none"));
}

TEST_F(MixerAudioTest, BrokenOrMissingFileGivesNoClipAndOneLogLine) {
  const std::string cases[] = {folder.path("missing.wav"),
                               folder.file("broken.wav", {'R', 'I', 'F', 'F', 1, 2})};
  for (const auto& path : cases) {
    const auto before = headless.logLines().size();
    EXPECT_EQ(audio->load(path, "broken", false), nullptr) << path;
    ASSERT_EQ(headless.logLines().size(), before + 1) << path;
    EXPECT_NE(headless.logLines().back().find("\"broken\""), std::string::npos) << headless.logLines().back();
  }
}

}  // namespace
