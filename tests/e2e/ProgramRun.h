#pragma once

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "board/Game.h"
#include "board/GameObject.h"
#include "board/ToolBar.h"
#include "home/IntroScreen.h"
#include "kit/DisplayObjectContainer.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/MovieClip.h"
#include "kit/Stage.h"
#include "shell/ApplicationMain.h"

namespace quillfen::testing {

// The whole program from its start-up on a 1024 x 768 headless stage with the real assets.
struct ProgramRun {
  ProgramRun(bool touch, unsigned seed) : stage(1024, 768, touch) {
    kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
    std::srand(seed);
    OnStageReady()();
    intro = std::dynamic_pointer_cast<IntroScreen>(kit::Lib::current()->getChildAt(0));
  }
  ~ProgramRun() { kit::Files::setRoot(""); }

  bool boardShown() const { return intro->game->parent() != nullptr; }

  kit::HeadlessStage stage;
  std::shared_ptr<IntroScreen> intro;
};

// A whole number from the environment, or `fallback` when it is unset or not a number.
inline unsigned long envNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  return *end == '\0' ? value : fallback;
}

// The process's resident memory, in MiB.
inline double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The stage point at the centre of an object's own content.
inline kit::Point centreOf(const kit::DisplayObject& object) {
  const kit::Rectangle r = object.contentBounds();
  return object.localToGlobal({r.x + r.width * 0.5, r.y + r.height * 0.5});
}

// Whether a silhouette shows its coloured picture: its object is placed.
inline bool isFilled(const GameObject& silhouette) {
  return silhouette.tick && silhouette.tick->alpha() > 0;
}

// The board's area between its two bars, in stage pixels.
struct BoardArea {
  explicit BoardArea(const Game& game)
      : top(game.localToGlobal({0, game.topToolbar->y() + game.topToolbar->height()}).y),
        bottom(game.localToGlobal({0, game.bottomToolbar->y()}).y) {}
  bool holds(const kit::Point& p) const {
    constexpr double kSlack = 1e-6;
    return p.x >= -kSlack && p.x <= 1024 + kSlack && p.y >= top - kSlack && p.y <= bottom + kSlack;
  }
  double top;
  double bottom;
};

// Every display object seen in the tree so far that is still alive: what the program keeps, on the stage or
// off it. Seen objects are held weakly, so noting them keeps nothing alive.
class LiveObjects {
 public:
  void note(const std::shared_ptr<kit::DisplayObject>& object) {
    seen_.insert(object);
    if (const auto container = std::dynamic_pointer_cast<kit::DisplayObjectContainer>(object))
      for (const auto& child : container->children()) note(child);
  }
  std::size_t alive() {
    std::erase_if(seen_, [](const auto& weak) { return weak.expired(); });
    return seen_.size();
  }

 private:
  std::set<std::weak_ptr<kit::DisplayObject>, std::owner_less<>> seen_;
};

}  // namespace quillfen::testing
