/*
 * Wraps one catalogue picture in a smoothed bitmap child and frees its pixels on request.
 */
#include "shell/BitmapContainer.h"

#include "kit/System.h"
#include "shell/Assets.h"

namespace quillfen {

BitmapContainer::BitmapContainer(const std::string& id) {
  bd = Assets::getBitmapData(id);
  bmp = kit::make<kit::Bitmap>(bd);
  bmp->setSmoothing(true);
  addChild(bmp);
}

void BitmapContainer::destroy() {
  if (bmp && bmp->bitmapData()) {
    bmp->bitmapData()->dispose();
    bmp = nullptr;
  }
  // This runs even when there was nothing to free.
  for (int i = 0; i < 5; ++i) kit::System::gc();
}

}  // namespace quillfen
