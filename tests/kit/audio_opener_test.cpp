/*
 * Checks that Runtime opens the sound device lazily through the opener given to setAudioOpener, at
 * most once per run, and forgets the opener when the run ends. The fixture begins a run and
 * installs an opener that counts its calls. That opener either hands back a recording Device or
 * fails with null, and sounds are played by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/AudioBackend.h"
#include "kit/Runtime.h"
#include "kit/Sound.h"
#include "kit/URLRequest.h"

namespace {

// Takes any file as a sound and records what it plays.
struct Device : kit::AudioBackend {
  std::shared_ptr<kit::AudioClip> load(const std::string&, const std::string&, bool, std::string&) override {
    return std::make_shared<kit::AudioClip>();
  }
  bool play(const std::shared_ptr<kit::AudioClip>&, const std::string& name) override {
    played.push_back(name);
    return true;
  }
  std::vector<std::string> played;
};

// A run whose sound device opens only when first used, counting the openings.
class AudioOpener : public ::testing::Test {
 protected:
  AudioOpener() { kit::Runtime::get().begin(1024, 768, false); }
  ~AudioOpener() override { kit::Runtime::get().end(); }
  void openWith(bool deviceOpens) {
    // Captures this, so the opener must not outlive the fixture; opened points into the Device the
    // runtime then owns.
    kit::Runtime::get().setAudioOpener([this, deviceOpens]() -> std::unique_ptr<kit::AudioBackend> {
      ++openings;
      if (!deviceOpens) return nullptr;
      auto device = std::make_unique<Device>();
      opened = device.get();
      return device;
    });
  }
  void play(const char* name) { kit::Sound(kit::URLRequest(name), nullptr, false).play(0, 0, nullptr); }
  int openings = 0;
  Device* opened = nullptr;
};

TEST_F(AudioOpener, TheDeviceOpensOnceWhenFirstUsedAndPlaysEverySound) {
  openWith(true);
  EXPECT_EQ(openings, 0);
  play("a.wav");
  play("b.wav");
  EXPECT_EQ(openings, 1);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->played, (std::vector<std::string>{"a.wav", "b.wav"}));
}

TEST_F(AudioOpener, ADeviceThatDoesNotOpenLeavesTheRunSilentWithoutAskingAgain) {
  openWith(false);
  play("a.wav");
  play("b.wav");
  // The failed opening is remembered: the second sound does not call the opener again.
  EXPECT_EQ(openings, 1);
}

TEST_F(AudioOpener, AnEndedRunForgetsItsOpener) {
  openWith(true);
  kit::Runtime::get().end();
  kit::Runtime::get().begin(1024, 768, false);
  play("a.wav");
  // The opener set before end() is never called in the new run.
  EXPECT_EQ(openings, 0);
}

}  // namespace
