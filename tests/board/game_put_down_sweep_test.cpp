// Every object of every category at each of its ten turns, let go on and far off the stage: what a press can
// take of it lies between the bars, within the stage, and a press there takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace quillfen {
namespace {

constexpr int kTurns[] = {0, 36, 72, 108, 144, 180, 216, 252, 288, 324};

// The points of a piece, in its own space, where a press reads one of its pixels that counts as a hit (any
// value but 0 and 0x00FFFFFF): the press rounds to the nearest pixel, so pixel (i, j) is read at (i, j).
struct PressablePoints {
  explicit PressablePoints(const DraggableObject& piece) {
    const auto& bmp = piece.objectOn->bmp;
    kit::Matrix toPiece = bmp->matrix();
    toPiece.concat(piece.objectOn->matrix());
    toPiece.concat(piece.container->matrix());
    const auto& picture = *bmp->bitmapData();
    auto pressable = [&](int i, int j) {
      const std::uint32_t pixel = picture.getPixel32(i, j);
      return pixel != 0 && pixel != 0x00FFFFFF;
    };
    // The outermost points of each row bound the rest under any turn.
    for (int j = 0; j < picture.height(); ++j) {
      int first = 0;
      while (first < picture.width() && !pressable(first, j)) ++first;
      if (first == picture.width()) continue;
      int last = picture.width() - 1;
      while (!pressable(last, j)) --last;
      for (const int i : {first, last}) {
        const kit::Point p = toPiece.transformPoint({double(i), double(j)});
        // A quarter pixel in, a grip still reads pixel (i, j) and lies inside the picture's rectangle.
        if (!any) any = toPiece.transformPoint({i + 0.25, j + 0.25});
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
      }
    }
  }
  std::optional<kit::Point> any;
  double left = std::numeric_limits<double>::infinity();
  double right = -left;
  double top = left;
  double bottom = -left;
};

TEST(PutDownSweep, EveryPieceAtEveryTurnLetGoAnywhereStaysWhollyBetweenTheBarsAndCanBeTakenAgain) {
  GameBoard board(Input::Mouse, catalogueList("random"), "random");
  const auto& game = board.game;
  const double top = game->topToolbar->y() + game->topToolbar->height();
  const double bottom = game->bottomToolbar->y();
  const ContentList objects = catalogueList("random");
  ASSERT_EQ(objects.size(), 159u);
  // The last three may go back to the tray, which depends on the piece's height at its turn.
  const std::vector<kit::Point> releases = {{-3000, 300}, {0, 300},    {1023, 300}, {4000, 300}, {-3000, 3e3},
                                            {512, 3e3},   {4000, 3e3}, {0, 767},    {1023, 767}, {300, 460},
                                            {800, 620},   {-50, 125},  {512, 125},  {1100, 125}};
  int putDown = 0;
  for (const auto& object : objects) {
    // Keeps the file's pixels decoded while its pieces come and go.
    const auto keep = kit::BitmapData::load("assets/images/objects/" + object->name + "_on.png");
    ASSERT_NE(keep, nullptr) << object->name;
    for (const int turn : kTurns) {
      // One piece let go at each point in turn, taken again by a press on one of its pixels each time.
      std::shared_ptr<DraggableObject> piece;
      std::optional<PressablePoints> pressable;
      for (const kit::Point& release : releases) {
        SCOPED_TRACE(testing::Message() << object->name << " turned " << turn << " let go at " << release.x
                                        << ", " << release.y);
        if (!piece) piece = board.holdPiece(object->name, turn, {512, 440});
        ASSERT_NE(piece, nullptr);
        if (!pressable) pressable.emplace(*piece);
        ASSERT_TRUE(pressable->any.has_value());
        board.move(release);
        board.up(release);
        if (piece->parent() != game->gameObjectsContainer) {  // high enough to go back to the tray
          piece = nullptr;
          continue;
        }
        ++putDown;
        const kit::Point topLeft = piece->localToGlobal({pressable->left, pressable->top});
        const kit::Point bottomRight = piece->localToGlobal({pressable->right, pressable->bottom});
        constexpr double kRounding = 1e-9;
        ASSERT_GE(topLeft.x, -kRounding);
        ASSERT_GE(topLeft.y, top - kRounding);
        ASSERT_LE(bottomRight.x, 1024 + kRounding);
        ASSERT_LE(bottomRight.y, bottom + kRounding);

        const kit::Point grip = piece->localToGlobal(*pressable->any);
        board.down(grip);
        ASSERT_EQ(board.held(), piece);
      }
      if (piece) {
        board.up(piece->localToGlobal(*pressable->any));
        game->gameObjectsContainer->removeChild(piece);
      }
    }
  }
  EXPECT_GT(putDown, 159 * 10 * 11);
}

// Six objects at a time on a board of their own, each let go upright just inside the 20 pixels around its
// silhouette, off along each axis as far as still counts: a move that keeps it in play only brings it nearer,
// so each is placed.
TEST(PutDownNearItsSilhouette, EveryUprightPieceWithinTwentyPixelsIsPlaced) {
  const ContentList objects = catalogueList("random");
  const double r = 19.9;
  const std::vector<kit::Point> offsets = {{-r, 0}, {r, 0}, {0, -r}, {0, r}};
  for (std::size_t first = 0; first < objects.size(); first += 6) {
    const ContentList six(objects.begin() + static_cast<std::ptrdiff_t>(first),
                          objects.begin() + static_cast<std::ptrdiff_t>(std::min(first + 6, objects.size())));
    GameBoard board(Input::Mouse, six, "random");
    const auto& game = board.game;
    for (const kit::Point& offset : offsets) {
      for (const auto& silhouette : game->gameObjects) {
        SCOPED_TRACE(testing::Message()
                     << silhouette->config->name << " let go " << offset.x << ", " << offset.y
                     << " off its silhouette at " << silhouette->x() << ", " << silhouette->y());
        const auto piece = board.holdPiece(silhouette->config->name, 0, {512, 440});
        ASSERT_NE(piece, nullptr);
        const kit::Point drop = GameBoard::dropPointOnto(*piece, *silhouette, offset.x, offset.y);
        board.move(drop);
        board.up(drop);
        EXPECT_EQ(piece->parent(), nullptr);
      }
      EXPECT_EQ(game->score, static_cast<int>(game->gameObjects.size()));
      game->resetGame(*std::make_shared<kit::Event>("mouseDown"));
    }
  }
}

}  // namespace
}  // namespace quillfen
