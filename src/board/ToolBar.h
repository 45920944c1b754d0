#pragma once

#include <memory>
#include <string>

#include "kit/Sprite.h"
#include "shell/BitmapContainer.h"

namespace quillfen {

// One of the board's two bars: a sprite with a replaceable background picture.
class ToolBar : public kit::Sprite {
 public:
  ToolBar();

  virtual void init();
  // Frees the current background and puts a new one on top of the bar's children.
  virtual void setBG(const std::string& path);
  // Frees the current background and takes it out of the bar; `bg` keeps pointing at it.
  virtual void removeBG();

  std::shared_ptr<BitmapContainer> bg;
};

}  // namespace quillfen
