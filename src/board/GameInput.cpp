// Pointer input: taking pieces from the tray or the board, dragging them, and releasing them back to the tray
// or onto the board. Each pointer (a finger, or the mouse as key 0) holds at most one piece, in `touchHash`.
#include <cmath>
#include <cstdint>

#include "board/DraggableObject.h"
#include "board/Game.h"
#include "board/ObjectDownInfo.h"
#include "board/ScrollerObject.h"
#include "board/ToolBar.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/MovieClip.h"
#include "kit/Stage.h"

namespace quillfen {

namespace {

// The two pixel values that count as empty; any other value, whatever its alpha, is a hit.
constexpr std::uint32_t kEmptyPixel = 0x00000000;
constexpr std::uint32_t kEmptyWhitePixel = 0x00FFFFFF;

int nearestPixel(double v) {
  return static_cast<int>(std::floor(v + 0.5));
}

// The least move along one axis that brings [low, high] inside [min, max]; 0 when it already lies there.
double shiftInto(double low, double high, double min, double max) {
  if (low < min) return min - low;
  if (high > max) return max - high;
  return 0;
}

}  // namespace

void Game::onObjectDown(Custom_Event& event) {
  if (!event.params || event.params->size() < 2) return;
  const auto* picture = std::any_cast<std::shared_ptr<kit::DisplayObject>>(&(*event.params)[0]);
  const auto* info = std::any_cast<std::shared_ptr<const ObjectDownInfo>>(&(*event.params)[1]);
  if (!info || !*info) return;
  const ObjectDownInfo& down = **info;
  const int key = mMultiTouch ? down.touchPointID : 0;
  if (!picture || !std::dynamic_pointer_cast<ScrollerObject>(*picture)) return;

  auto piece = createDraggableObject(kit::Point(down.stageX, down.stageY), down.config, down.index,
                                     down.rotationAmount);
  piece->addEventListener("correctAnswer", this, &Game::placeObject);
  touchHash[key] = piece;
}

std::shared_ptr<DraggableObject> Game::createDraggableObject(const kit::Point& point, ContentEntryPtr config,
                                                             int index, int rotationAmount) {
  auto piece = kit::make<DraggableObject>(dir, std::move(config), index, rotationAmount);
  gameObjectsContainer->addChildAt(piece, 0);
  // The board point is used as it is inside the play area, so the piece's picture centre shows 34 pixels
  // left of and 1 pixel below the pointer, and keeps that relation while dragged.
  const kit::Point boardPoint = globalToLocal(point);
  piece->pickUp(boardPoint, true);
  piece->offsetX = boardPoint.x - piece->x();
  piece->offsetY = boardPoint.y - piece->y();
  return piece;
}

void Game::onDown(kit::Event& event) {
  pressAt(pointerInfoOf(event));
}

void Game::pressAt(const PointerInfo& pointer) {
  const kit::Point stagePoint(pointer.stageX, pointer.stageY);
  const int key = pointerKey(pointer);
  const kit::Point boardPoint = globalToLocal(stagePoint);
  auto piece = getHighestStageObject(stagePoint);
  if (!piece || piece->pickedUp) return;
  // Offsets first: the piece follows the pointer from where it was touched, without a jump.
  piece->offsetX = boardPoint.x - piece->x();
  piece->offsetY = boardPoint.y - piece->y();
  piece->pickUp(boardPoint);
  touchHash[key] = piece;
}

std::shared_ptr<DraggableObject> Game::getHighestStageObject(const kit::Point& point) {
  for (int i = gameObjectsContainer->numChildren() - 1; i >= 0; --i) {
    const auto child = gameObjectsContainer->getChildAt(i);
    if (!child->hitTestPoint(point.x, point.y, false)) continue;
    auto piece = std::dynamic_pointer_cast<DraggableObject>(child);
    if (!piece) continue;
    // A piece whose picture has no pixels (a missing asset) is never hit.
    if (!piece->objectOn || !piece->objectOn->bmp || !piece->objectOn->bmp->bitmapData()) continue;
    const kit::Point local = piece->objectOn->bmp->globalToLocal(point);
    const std::uint32_t pixel =
        piece->objectOn->bmp->bitmapData()->getPixel32(nearestPixel(local.x), nearestPixel(local.y));
    if (pixel != kEmptyPixel && pixel != kEmptyWhitePixel) return piece;
  }
  return nullptr;
}

void Game::onMove(kit::Event& event) {
  const PointerInfo pointer = pointerInfoOf(event);
  const int key = pointerKey(pointer);
  if (const auto held = touchHash.find(key); held != touchHash.end()) {
    const auto& piece = held->second;
    const kit::Point boardPoint = globalToLocal(kit::Point(pointer.stageX, pointer.stageY));
    piece->setX(boardPoint.x - piece->offsetX);
    piece->setY(boardPoint.y - piece->offsetY);
    return;
  }
  // A mouse moving with no button held is only hovering: taking a piece then would glue it to the cursor.
  if (const auto* mouse = dynamic_cast<const kit::MouseEvent*>(&event); mouse && !mouse->buttonDown()) return;
  pressAt(PointerInfo{key, pointer.stageX, pointer.stageY});
}

void Game::onUp(kit::Event& event) {
  const PointerInfo pointer = pointerInfoOf(event);
  const int key = pointerKey(pointer);
  const auto held = touchHash.find(key);
  if (held == touchHash.end()) return;
  const auto piece = held->second;

  // A piece that a reset, a new game or another piece's placement took off the board is only let go.
  if (onPlayArea(piece)) {
    const bool backToTray = topToolbar->y() + topToolbar->height() - piece->height() * 0.5 > piece->y();
    if (backToTray) {
      const std::size_t count = icons.size();
      for (std::size_t i = 0; i < count; ++i)
        if (icons[i]->config->name == piece->config->name && icons[i]->index == piece->index)
          icons[i]->reset();
      gameObjectsContainer->removeChild(piece);
    } else {
      keepOnBoard(*piece);
      piece->putDown(kit::Point(pointer.stageX, pointer.stageY));
    }
  }
  touchHash.erase(key);
}

void Game::keepOnBoard(DraggableObject& piece) const {
  // A piece let go at an edge or outside the window could otherwise end with none of its pixels on the
  // board, out of reach for good, or lie over a bar and take the presses meant for its buttons and pictures.
  const double top = localToGlobal({0, topToolbar->y() + topToolbar->height()}).y;
  const double bottom = localToGlobal({0, bottomToolbar->y()}).y;
  const double right = kit::Lib::current()->stage()->stageWidth();
  // A picture that shows nothing keeps at least its centre on the board.
  const kit::Rectangle own = piece.opaqueBounds().isEmpty() ? kit::Rectangle() : piece.opaqueBounds();
  const kit::Rectangle shown = piece.concatenatedMatrix().transformRect(own);
  const kit::Point shift(shiftInto(shown.left(), shown.right(), 0, right),
                         shiftInto(shown.top(), shown.bottom(), top, bottom));
  if (shift.x == 0 && shift.y == 0) return;
  const kit::Point centre = piece.localToGlobal({0, 0});
  const kit::Point local = gameObjectsContainer->globalToLocal({centre.x + shift.x, centre.y + shift.y});
  piece.setX(local.x);
  piece.setY(local.y);
}

void Game::letGoOfEveryPointer() {
  for (const auto& [key, piece] : touchHash) {
    piece->pickedUp = false;
    piece->offsetX = 0;
    piece->offsetY = 0;
  }
  touchHash.clear();
}

int Game::pointerKey(const PointerInfo& pointer) const {
  return mMultiTouch ? pointer.touchPointID : 0;
}

bool Game::onPlayArea(const std::shared_ptr<DraggableObject>& piece) const {
  return piece->parent() == gameObjectsContainer;
}

}  // namespace quillfen
