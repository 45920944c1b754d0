/*
 * Runs Lib::create once. From inside the start-up callback it checks that the stage already has
 * its default size and the requested rate and colour, and that a nested call is refused and logged
 * once. It then checks that a call after the loop ends is refused as well.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "kit/Lib.h"
#include "kit/Runtime.h"
#include "kit/Stage.h"

namespace {

// Lib::create runs once per process, so one test covers the start-up and the refusals.
TEST(LibCreate, StageIsReadyForTheStartUpCallbackAndASecondCallIsRefused) {
  int calls = 0;
  std::vector<std::string> logLines;
  kit::Lib::create(
      [&] {
        ++calls;
        auto& runtime = kit::Runtime::get();
        const auto& stage = runtime.stage();
        EXPECT_EQ(stage->stageWidth(), 1024);
        EXPECT_EQ(stage->stageHeight(), 768);
        EXPECT_EQ(stage->frameRate(), 30);
        EXPECT_EQ(stage->color(), 0x123456u);
        runtime.setLogRecorder([&](const std::string& line) { logLines.push_back(line); });
        kit::Lib::create([&] { ++calls; }, 0, 0);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // A queued quit ends the loop so that create returns to the test.
        SDL_PushEvent(&quit);
      },
      0, 0, 30, 0x123456, kit::Lib::RESIZABLE | kit::Lib::HARDWARE, "Test", "org.example.test");

  EXPECT_EQ(calls, 1);
  EXPECT_EQ(logLines.size(), 1u);
  EXPECT_FALSE(kit::Runtime::get().running());
  kit::Lib::create([&] { ++calls; }, 0, 0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
