#include "board/ToolBar.h"

#include "kit/Memory.h"

namespace quillfen {

ToolBar::ToolBar() {
  init();
}

void ToolBar::init() {}

void ToolBar::setBG(const std::string& path) {
  // The old picture stays a child: the board always calls removeBG first when there is one.
  if (bg) bg->destroy();
  bg = kit::make<BitmapContainer>(path);
  addChild(bg);
}

void ToolBar::removeBG() {
  if (!bg) return;
  bg->destroy();
  removeChild(bg);
}

}  // namespace quillfen
