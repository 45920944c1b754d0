#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/ContentLists.h"
#include "home/HomeScreenFixture.h"
#include "shell/Quillfen.h"

namespace quillfen {
namespace {

using testing::HomeScreenTest;
using testing::kButtonTap;
using testing::Pointer;

std::vector<std::string> namesOf(const ContentList& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry->name);
  return names;
}

class HandOver : public HomeScreenTest {};

TEST_P(HandOver, CardPutsTheBoardOnTopWithItsCategoryAndPage) {
  struct Case {
    std::string key;
    int page;
  };
  const ContentLists built = buildContentLists();
  for (const Case& c : std::vector<Case>{{"veg", 2}, {"random", 3}}) {
    SCOPED_TRACE(c.key);
    stage.clearSounds();
    const auto background = intro->homeBackground;
    chooseCategory(c.key);

    const auto& root = HomeScreenTest::root();
    ASSERT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->getChildAt(0), intro);
    EXPECT_NE(std::dynamic_pointer_cast<Quillfen>(root->getChildAt(1)), nullptr);
    EXPECT_EQ(root->getChildAt(2), intro->game);
    EXPECT_EQ(background->bmp, nullptr);  // its pixels were freed
    EXPECT_EQ(stage.sounds().back(), kButtonTap);

    EXPECT_EQ(intro->game->dir, c.key);
    EXPECT_EQ(namesOf(intro->game->data), namesOf(*built.forKey(c.key)));
    EXPECT_EQ(intro->game->pos, c.page);
    EXPECT_EQ(intro->game->gameObjects.size(), 6u);
    pressBack();
  }
}

TEST_P(HandOver, BackReturnsToThePageChosenFromWithoutFlyIn) {
  chooseCategory("ocean");
  const auto oldTray = intro->objectsScroller;
  pressBack();

  const auto& root = HomeScreenTest::root();
  EXPECT_EQ(intro->game->parent(), nullptr);
  ASSERT_EQ(root->numChildren(), 7);
  const std::vector<std::shared_ptr<kit::DisplayObject>> above = {intro->homeBackground,
                                                                  intro->objectsScroller, intro->infoButt,
                                                                  intro->helpButt, intro->inAppMenuContainer};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(root->getChildAt(i + 2), above[i]) << i;

  const auto& tray = intro->objectsScroller;
  EXPECT_NE(tray, oldTray);
  EXPECT_FALSE(tray->animate);
  EXPECT_EQ(tray->startX, 981);
  EXPECT_EQ(tray->oceanButt->localToGlobal({0, 0}).x, 385);
  EXPECT_EQ(tray->arrowLeft->alpha(), 1);
  EXPECT_EQ(tray->arrowRight->alpha(), 1);
  EXPECT_FALSE(intro->inAppMenuContainer->mouseEnabled());
  EXPECT_EQ(intro->infoCard->y(), -360);

  // The arrows work from the page shown: one turn left brings back page 1.
  tap(*tray->arrowLeft);
  stage.advance(0.6);
  EXPECT_EQ(tray->objectsContainer->x(), 110);
}

TEST_P(HandOver, SecondGameOfTheSameCategoryGetsTheSameBoardAndNewRecords) {
  chooseCategory("fruit");
  const auto board = intro->game;
  const ContentList first = board->data;
  pressBack();
  tap(*intro->objectsScroller->fruitButt);

  EXPECT_EQ(intro->game, board);
  EXPECT_EQ(board->parent(), HomeScreenTest::root());
  EXPECT_EQ(board->score, 0);
  EXPECT_EQ(board->pos, 1);
  ASSERT_EQ(board->data.size(), first.size());
  EXPECT_NE(board->data[0], first[0]);
  EXPECT_EQ(namesOf(board->data), namesOf(first));
}

INSTANTIATE_TEST_SUITE_P(Pointers, HandOver, ::testing::Values(Pointer::Mouse, Pointer::Touch),
                         [](const auto& info) { return testing::nameOf(info.param); });

}  // namespace
}  // namespace quillfen
