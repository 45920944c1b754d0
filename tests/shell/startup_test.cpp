#include <gtest/gtest.h>

#include "home/IntroScreen.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Stage.h"
#include "shell/ApplicationMain.h"
#include "shell/Quillfen.h"

namespace quillfen {
namespace {

// Runs OnStageReady on a headless stage and checks the resulting layout. The stage is left
// top-left aligned and unscaled, and the root's first child is an IntroScreen with no children of
// its own. The root's last child is the empty Quillfen sprite pointing back at that home screen.
TEST(StartUp, BuildsTheHomeScreenOnTheRootAndPutsTheEmptyRootSpriteOnTop) {
  kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
  kit::HeadlessStage headless;
  OnStageReady()();

  const auto& stage = headless.stage();
  EXPECT_EQ(stage->align(), kit::StageAlign::TOP_LEFT);
  EXPECT_EQ(stage->scaleMode(), kit::StageScaleMode::NO_SCALE);
  const auto& root = kit::Lib::current();
  // More than two children means the home screen's objects sit between index 0 and the last index.
  ASSERT_GT(root->numChildren(), 2) << "the home screen adds its objects between the two";
  auto home = std::dynamic_pointer_cast<IntroScreen>(root->getChildAt(0));
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->numChildren(), 0);
  auto sprite = std::dynamic_pointer_cast<Quillfen>(root->getChildAt(root->numChildren() - 1));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->introScreen, home);
  EXPECT_EQ(sprite->numChildren(), 0);
  kit::Files::setRoot("");
}

}  // namespace
}  // namespace quillfen
