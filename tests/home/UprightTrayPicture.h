#pragma once

#include <memory>

#include "board/Game.h"
#include "board/GameObject.h"
#include "board/ScrollerObject.h"

namespace quillfen::testing {

// The tray picture that shows a silhouette's object upright, or null.
inline std::shared_ptr<ScrollerObject> uprightTrayPicture(const Game& game, const GameObject& silhouette) {
  for (const auto& icon : game.icons)
    if (icon->config == silhouette.config && icon->rotationAmount == 0) return icon;
  return nullptr;
}

}  // namespace quillfen::testing
