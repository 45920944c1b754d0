/*
 * Checks that a game board built from a catalogue list picks six different records from that list.
 * Each chosen record gets six pictures numbered one to six, one of them upright and the other five
 * turned by different multiples of 36 degrees. The tray must hold those 36 pictures in the board's
 * order. Further tests cover the two-row layout of the silhouettes, the score rising by one for
 * each filled silhouette, and lists with exactly six or fewer records. Every test builds a
 * GameBoard and reads its game directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameFixture.h"

namespace quillfen {
namespace {

// A catalogue key and the record count its list must have, checked before any board is built so a
// wrong list fails early.
struct ListCase {
  const char* key;
  std::size_t length;
};

class GameSetupTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(GameSetupTest, GivesSixDifferentObjectsEachWithOneUprightPictureOfSix) {
  const ContentList list = catalogueList(GetParam().key);
  ASSERT_EQ(list.size(), GetParam().length);
  // Each seed builds a fresh board, and every check below must hold for all three.
  for (unsigned seed : {1u, 2u, 3u}) {
    GameBoard board(Input::Mouse, list, GetParam().key, seed);
    const Game& game = *board.game;
    EXPECT_EQ(game.iconIndexes.size(), list.size());
    EXPECT_EQ(game.rotations.size(), list.size());
    EXPECT_EQ(game.objectIndexes.size(), list.size());
    ASSERT_EQ(game.gameObjects.size(), 6u);
    // 36 is six objects times six pictures; picture j of object g sits at g * 6 + j.
    ASSERT_EQ(game.icons.size(), 36u);

    std::set<const ContentEntry*> chosen;
    for (int g = 0; g < 6; ++g) {
      const auto& config = game.gameObjects[g]->config;
      // The silhouette must point at a record from the list itself, not at a copy of one.
      EXPECT_NE(std::find(list.begin(), list.end(), config), list.end()) << "the list's own record";
      chosen.insert(config.get());
      std::multiset<int> numbers;
      std::multiset<int> angles;
      for (int j = 0; j < 6; ++j) {
        const auto& picture = game.icons[g * 6 + j];
        EXPECT_EQ(picture->config, config);
        numbers.insert(picture->index);
        angles.insert(picture->rotationAmount);
      }
      EXPECT_EQ(numbers, (std::multiset<int>{1, 2, 3, 4, 5, 6}));
      // One zero and six distinct angles, each a multiple of 36 from 0 to 324, leave five
      // different non-zero turns out of the nine possible.
      EXPECT_EQ(angles.count(0), 1u);
      EXPECT_EQ(std::set<int>(angles.begin(), angles.end()).size(), 6u) << "five different turns";
      for (int angle : angles) EXPECT_TRUE(angle % 36 == 0 && angle >= 0 && angle <= 324) << angle;
    }
    // Distinct record pointers mean no record was chosen twice.
    EXPECT_EQ(chosen.size(), 6u);

    // The tray holds the pictures in the board's order, six to an object.
    const auto& holders = game.objectsScroller->objectsContainer->children();
    ASSERT_EQ(holders.size(), 36u);
    // Each tray holder wraps one picture as its first child.
    for (std::size_t i = 0; i < 36; ++i)
      EXPECT_EQ(std::static_pointer_cast<kit::DisplayObjectContainer>(holders[i])->getChildAt(0),
                game.icons[i]);
  }
}

// The suite runs on the shortest list, "weather" with 15 records, and the longest, "random" with
// 159, and each case is named by its key.
INSTANTIATE_TEST_SUITE_P(ShortestAndLongestLists, GameSetupTest,
                         ::testing::Values(ListCase{"weather", 15}, ListCase{"random", 159}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST(GameSetup, LaysTheSilhouettesOutInTwoRowsOfThree) {
  GameBoard board(Input::Mouse);
  const auto& s = board.game->gameObjects;
  // A silhouette's size includes its tick, which reaches below the picture.
  const double secondRow = 10 + s[3]->height() + 20;
  // Each row starts at x 0, and each later silhouette sits 74 pixels past the previous one's right
  // edge, so the third is at width0 + 74 + width1 + 74.
  const kit::Point expected[] = {
      {0, 10},        {s[0]->width() + 74, 10},        {s[0]->width() + s[1]->width() + 148, 10},
      {0, secondRow}, {s[3]->width() + 74, secondRow}, {s[3]->width() + s[4]->width() + 148, secondRow}};
  for (int g = 0; g < 6; ++g) {
    EXPECT_EQ(kit::Point(s[g]->x(), s[g]->y()), expected[g]) << g;
    EXPECT_EQ(s[g]->parent(), board.game->gameObjectsContainer);
  }
  EXPECT_EQ(board.game->gameObjectsContainer->x(), 84);
  EXPECT_EQ(board.game->gameObjectsContainer->y(), 119);
  // As the game's last child, the silhouettes' container draws above everything else.
  EXPECT_EQ(board.game->getChildAt(board.game->numChildren() - 1), board.game->gameObjectsContainer);
}

TEST(GameSetup, EachSilhouetteCountsOnceWhenFilled) {
  GameBoard board(Input::Mouse);
  for (int g = 0; g < 6; ++g) {
    // After filling silhouettes 0 to g, the score is g + 1.
    board.game->gameObjects[g]->placeObject();
    EXPECT_EQ(board.game->score, g + 1);
  }
}

TEST(GameSetup, AListOfExactlySixRecordsUsesThemAll) {
  const ContentList fruit = catalogueList("fruit");
  // Takes the first six fruit records.
  const ContentList six(fruit.begin(), fruit.begin() + 6);
  GameBoard board(Input::Mouse, six);
  std::set<ContentEntryPtr> chosen;
  for (const auto& silhouette : board.game->gameObjects) chosen.insert(silhouette->config);
  // With exactly six records every one is used, each once.
  EXPECT_EQ(chosen, std::set<ContentEntryPtr>(six.begin(), six.end()));
}

TEST(GameSetup, AListShorterThanSixGivesAsManyObjectsAsItHas) {
  const ContentList fruit = catalogueList("fruit");
  const ContentList three(fruit.begin(), fruit.begin() + 3);
  GameBoard board(Input::Mouse, three);
  // Three records give three objects and 3 * 6 = 18 pictures.
  EXPECT_EQ(board.game->gameObjects.size(), 3u);
  EXPECT_EQ(board.game->icons.size(), 18u);
}

}  // namespace
}  // namespace quillfen
