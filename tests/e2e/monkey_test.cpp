// A seeded monkey plays the whole program: random streams of mouse input or of up to five fingers, presses
// aimed at everything that takes them, releases outside the stage and random clock steps, with the game's
// invariants checked after every step. QUILLFEN_MONKEY_EVENTS (per input mode, shared out over the seeds),
// QUILLFEN_MONKEY_SEEDS and QUILLFEN_MONKEY_SEED (replays one seed) size the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ProgramRun.h"
#include "board/DraggableObject.h"
#include "board/GameScroller.h"
#include "board/ScrollerObject.h"
#include "home/PointerPress.h"

namespace quillfen {
namespace {

using testing::BoardArea;
using testing::Pointer;
using testing::ProgramRun;

constexpr unsigned long kDefaultEventsPerMode = 21000;
constexpr unsigned long kDefaultSeeds = 3;
// Home screen and board together hold a few hundred objects; a leak of one game's worth shows well above.
constexpr std::size_t kLiveObjectBound = 1200;
constexpr int kStepsBetweenCensus = 500;

// Sounds only the board makes: none may be heard while the home screen shows.
const std::array<std::string, 5> kBoardOnlySounds = {
    "assets/sounds/pickUp.wav", "assets/sounds/putDown.wav", "assets/sounds/reward1.wav",
    "assets/sounds/applause.wav", "assets/sounds/swoosh.wav"};
const std::array<const char*, 4> kPointerFollowEvents = {"mouseMove", "mouseUp", "touchMove", "touchEnd"};

// One pointer of the monkey: the mouse (id 0, device Mouse) or a finger.
struct MonkeyPointer {
  int id = 0;
  bool mouse = true;
  bool down = false;
  kit::Point at;
};

class Monkey {
 public:
  Monkey(Pointer input, unsigned seed) : input_(input), run_(input == Pointer::Touch, seed), random_(seed) {
    if (input == Pointer::Touch) {
      for (int finger = 1; finger <= 5; ++finger) pointers_.push_back({finger, false, false, {}});
      pointers_.push_back({0, true, false, {}});  // a real mouse on a touch device
    } else {
      pointers_.push_back({0, true, false, {}});
    }
  }

  // Runs `events` steps; the first broken invariant, with the steps that led to it, or nothing.
  std::optional<std::string> play(unsigned long events) {
    for (step_ = 0; step_ < events; ++step_) {
      act();
      noteLiveObjects();
      if (auto fault = check()) return describe(*fault);
      if (step_ % kStepsBetweenCensus == 0)
        if (auto fault = census()) return describe(*fault);
    }
    if (auto fault = census()) return describe(*fault);
    return std::nullopt;
  }

 private:
  double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool chance(double p) { return uniform(0, 1) < p; }

  // A point on the stage, or now and then past its edges (outside the window).
  kit::Point anywhere() {
    if (chance(0.15)) return {uniform(-300, 1324), uniform(-300, 1068)};
    return {uniform(0, 1024), uniform(0, 768)};
  }

  MonkeyPointer& somePointer() {
    if (input_ == Pointer::Touch && chance(0.9)) return pointers_[static_cast<std::size_t>(pick(5))];
    return pointers_.back();
  }

  void note(std::string what) {
    recent_.push_back("step " + std::to_string(step_) + ": " + std::move(what));
    if (recent_.size() > 12) recent_.pop_front();
  }
  static std::string where(const kit::Point& p) {
    std::ostringstream text;
    text << "(" << p.x << ", " << p.y << ")";
    return text.str();
  }
  std::string nameOf(const MonkeyPointer& p) const {
    return p.mouse ? std::string("mouse") : "finger " + std::to_string(p.id);
  }

  void pointerEvent(MonkeyPointer& p, kit::PointerPhase phase, const kit::Point& at) {
    const char* verb = phase == kit::PointerPhase::Down ? "down"
                       : phase == kit::PointerPhase::Up ? "up"
                                                        : "move";
    note(nameOf(p) + " " + verb + " at " + where(at));
    p.at = at;
    if (phase == kit::PointerPhase::Down) p.down = true;
    if (phase == kit::PointerPhase::Up) p.down = false;
    run_.stage.stage()->handlePointer(kit::PointerInput{
        p.id, at.x, at.y, phase, p.mouse ? kit::PointerDevice::Mouse : kit::PointerDevice::Touch});
  }

  void act() {
    const double roll = uniform(0, 1);
    if (roll < 0.2) {
      pressSomething(true);
    } else if (roll < 0.26) {
      pressSomething(false);
    } else if (roll < 0.48) {
      moveSomePointer();
    } else if (roll < 0.62) {
      releaseSomePointer();
    } else if (roll < 0.72) {
      stepTheClock();
    } else {
      helpTowardsAFullScore();
    }
  }

  // Everything on the stage that takes presses: cards, arrows, buttons, pop-up, links, tray pictures, pieces.
  std::vector<kit::Point> targets() const {
    std::vector<kit::Point> found;
    collectTargets(run_.stage.stage(), found);
    return found;
  }
  static void collectTargets(const std::shared_ptr<kit::DisplayObject>& object,
                             std::vector<kit::Point>& found) {
    if (!object->visible()) return;
    if (object->hasEventListener("mouseDown") || object->hasEventListener("touchBegin") ||
        std::dynamic_pointer_cast<DraggableObject>(object)) {
      const kit::Point centre = testing::centreOf(*object);
      if (centre.x >= 0 && centre.x < 1024 && centre.y >= 0 && centre.y < 768) found.push_back(centre);
    }
    if (const auto container = std::dynamic_pointer_cast<kit::DisplayObjectContainer>(object))
      for (const auto& child : container->children()) collectTargets(child, found);
  }

  void pressSomething(bool aimed) {
    MonkeyPointer& p = somePointer();
    if (p.down) {
      pointerEvent(p, kit::PointerPhase::Up, p.at);
      return;
    }
    kit::Point at = anywhere();
    if (aimed) {
      const auto found = targets();
      if (!found.empty()) at = found[static_cast<std::size_t>(pick(static_cast<int>(found.size())))];
      at = {at.x + uniform(-6, 6), at.y + uniform(-6, 6)};
    }
    pointerEvent(p, kit::PointerPhase::Down, at);
  }

  void moveSomePointer() {
    MonkeyPointer& p = somePointer();
    if (!p.down && !p.mouse) return;  // a finger in the air sends nothing
    const kit::Point at =
        chance(0.5) ? kit::Point{p.at.x + uniform(-80, 80), p.at.y + uniform(-80, 80)} : anywhere();
    pointerEvent(p, kit::PointerPhase::Move, at);
  }

  void releaseSomePointer() {
    MonkeyPointer& p = somePointer();
    if (!p.down) return;
    pointerEvent(p, kit::PointerPhase::Up, chance(0.3) ? p.at : anywhere());
  }

  void stepTheClock() {
    static constexpr std::array<double, 7> kSteps = {1.0 / 60, 0.05, 0.1, 0.25, 0.4, 0.6, 1.2};
    const double seconds = kSteps[static_cast<std::size_t>(pick(static_cast<int>(kSteps.size())))];
    note("clock +" + std::to_string(seconds) + " s");
    if (chance(0.5))
      run_.stage.advance(seconds);
    else
      run_.stage.advanceInFrames(seconds);
  }

  // Moves a pointer that holds a piece so that the piece lies on its object's silhouette, and lets go; with
  // no piece held, takes an upright one from the tray, turning the tray to it. Scores rise to six often
  // enough this way for the monkey to see whole games.
  void helpTowardsAFullScore() {
    if (!run_.boardShown()) {
      pressSomething(true);
      return;
    }
    const auto& game = run_.intro->game;
    for (auto& p : pointers_) {
      if (!p.down) continue;
      const auto held = game->touchHash.find(game->mMultiTouch ? p.id : 0);
      if (held == game->touchHash.end() || held->second->parent() != game->gameObjectsContainer) continue;
      const auto& piece = held->second;
      for (const auto& silhouette : game->gameObjects) {
        if (silhouette->config->name != piece->config->name) continue;
        const kit::Point drop(p.at.x + silhouette->x() - (piece->x() - piece->width() * 0.5),
                              p.at.y + silhouette->y() - (piece->y() - piece->height() * 0.5));
        pointerEvent(p, kit::PointerPhase::Move, drop);
        pointerEvent(p, kit::PointerPhase::Up, drop);
        return;
      }
    }
    const auto& tray = game->objectsScroller;
    for (const auto& icon : game->icons) {
      if (icon->added || icon->rotationAmount != 0) continue;
      const kit::Point at = testing::centreOf(*icon);
      const bool right = at.x > tray->arrowRight->x();
      const bool left = at.x < tray->arrowLeft->x() + tray->arrowLeft->width();
      MonkeyPointer& p = somePointer();
      if (p.down) pointerEvent(p, kit::PointerPhase::Up, p.at);
      pointerEvent(p, kit::PointerPhase::Down,
                   right  ? testing::centreOf(*tray->arrowRight)
                   : left ? testing::centreOf(*tray->arrowLeft)
                          : at);
      return;
    }
  }

  std::optional<std::string> check() {
    const auto& game = run_.intro->game;
    const auto& root = kit::Lib::current();
    const auto& stage = run_.stage.stage();
    const bool shown = run_.boardShown();
    const auto sounds = run_.stage.sounds();
    run_.stage.clearSounds();

    if (!shown) {
      if (root->numChildren() != 7)
        return "the home screen has " + std::to_string(root->numChildren()) + " parts";
      for (const auto& sound : sounds)
        if (std::find(kBoardOnlySounds.begin(), kBoardOnlySounds.end(), sound) != kBoardOnlySounds.end())
          return "the board, off the stage, was heard: " + sound;
      if (boardWasShown_ && game->score != scoreWhenLeft_) return "the board's score changed off the stage";
      if (!game->touchHash.empty()) return "the board holds a pointer off the stage";
      if (boardWasShown_)
        if (auto fault = leakSinceTheFirstReturnHome(*game)) return fault;
      for (const char* type : kPointerFollowEvents)
        if (stage->hasEventListener(type)) return std::string("the stage still has a listener for ") + type;
      boardWasShown_ = false;
      return std::nullopt;
    }
    boardWasShown_ = true;
    scoreWhenLeft_ = game->score;
    if (root->numChildren() != 3 || root->getChildAt(2) != game)
      return "the board is not alone on top of the root sprite";
    const bool touch = game->mMultiTouch;
    if (!stage->hasEventListener(touch ? "touchMove" : "mouseMove") ||
        !stage->hasEventListener(touch ? "touchEnd" : "mouseUp") ||
        stage->hasEventListener(touch ? "mouseMove" : "touchMove"))
      return "the stage's pointer listeners do not match the board's input";

    int filled = 0;
    for (const auto& silhouette : game->gameObjects) filled += testing::isFilled(*silhouette) ? 1 : 0;
    if (game->score > 6 || game->score != filled)
      return "score " + std::to_string(game->score) + " with " + std::to_string(filled) +
             " silhouettes filled";
    return checkPieces(*game);
  }

  // Every tray picture's piece is in the tray, held, on the board within reach, or placed.
  std::optional<std::string> checkPieces(Game& game) {
    const BoardArea area(game);
    auto placed = [&](const std::string& name) {
      return std::any_of(game.gameObjects.begin(), game.gameObjects.end(), [&](const auto& silhouette) {
        return silhouette->config->name == name && testing::isFilled(*silhouette);
      });
    };
    std::vector<std::shared_ptr<DraggableObject>> pieces;
    for (const auto& child : game.gameObjectsContainer->children())
      if (auto piece = std::dynamic_pointer_cast<DraggableObject>(child)) pieces.push_back(piece);

    for (const auto& piece : pieces) {
      const bool held = std::any_of(game.touchHash.begin(), game.touchHash.end(),
                                    [&](const auto& entry) { return entry.second == piece; });
      if (!held && !withinReach(game, piece, area))
        return "a piece of " + piece->config->name + " lies out of reach at " +
               where(piece->localToGlobal({0, 0}));
      if (placed(piece->config->name)) return "a piece of placed " + piece->config->name + " is still out";
    }
    for (const auto& icon : game.icons) {
      const auto out = std::count_if(pieces.begin(), pieces.end(), [&](const auto& piece) {
        return piece->config->name == icon->config->name && piece->index == icon->index;
      });
      if (out > 1) return "two pieces of one tray picture of " + icon->config->name;
      if (icon->added && out == 0 && !placed(icon->config->name))
        return "a tray picture of " + icon->config->name + " is taken with its piece nowhere";
      if (!icon->added && out == 1) return "a tray picture of " + icon->config->name + " is free while out";
    }
    return std::nullopt;
  }

  // Whether the board's own press, were nothing lying over the piece, takes it at some point between the
  // bars. A piece is probed again only when it has moved.
  bool withinReach(Game& game, const std::shared_ptr<DraggableObject>& piece, const BoardArea& area) {
    const kit::Point at(piece->x(), piece->y());
    if (const auto seen = reachedAt_.find(piece); seen != reachedAt_.end() && seen->second == at) return true;
    const auto& playArea = game.gameObjectsContainer;
    const int index = playArea->getChildIndex(piece.get());
    playArea->addChild(piece);
    // Only where the picture shows can a press take it.
    const kit::Rectangle bounds = piece->concatenatedMatrix().transformRect(piece->opaqueBounds());
    bool found = false;
    for (double y = std::max(bounds.top(), area.top); !found && y <= std::min(bounds.bottom(), area.bottom);
         y += 4)
      for (double x = std::max(bounds.left(), 0.0); !found && x <= std::min(bounds.right(), 1024.0); x += 4)
        found = game.getHighestStageObject({x, y}) == piece;
    playArea->addChildAt(piece, index);
    std::erase_if(reachedAt_, [](const auto& entry) { return entry.first.expired(); });
    if (found) reachedAt_[piece] = at;
    return found;
  }

  // Every object the program holds is noted at every step, so one kept alive after it has left is still
  // counted.
  void noteLiveObjects() {
    live_.note(run_.stage.stage());
    live_.note(run_.intro->game);
    if (const auto& overlay = run_.intro->game->inAppMenuContainer) live_.note(overlay);
  }

  // Back home, the program holds the home screen and the board as it was left: the same number of objects
  // every time but for the pieces left lying on the board. Any other difference is a leak.
  std::optional<std::string> leakSinceTheFirstReturnHome(const Game& game) {
    std::size_t pieces = 0;
    for (const auto& child : game.gameObjectsContainer->children())
      if (std::dynamic_pointer_cast<DraggableObject>(child)) pieces += treeSize(child);
    const std::size_t kept = live_.alive() - pieces;
    if (!keptAtHome_) keptAtHome_ = kept;
    if (kept == *keptAtHome_) return std::nullopt;
    return "back home " + std::to_string(kept) +
           " display objects are alive besides the pieces left lying, " + std::to_string(*keptAtHome_) +
           " the first time";
  }
  static std::size_t treeSize(const std::shared_ptr<kit::DisplayObject>& object) {
    std::size_t size = 1;
    if (const auto container = std::dynamic_pointer_cast<kit::DisplayObjectContainer>(object))
      for (const auto& child : container->children()) size += treeSize(child);
    return size;
  }

  std::optional<std::string> census() {
    const std::size_t alive = live_.alive();
    if (alive > kLiveObjectBound) return std::to_string(alive) + " display objects alive";
    return std::nullopt;
  }

  std::string describe(const std::string& fault) const {
    std::string text = fault + "\nafter:";
    for (const auto& line : recent_) text += "\n  " + line;
    return text;
  }

  Pointer input_;
  ProgramRun run_;
  std::mt19937 random_;
  std::vector<MonkeyPointer> pointers_;
  std::deque<std::string> recent_;
  testing::LiveObjects live_;
  std::map<std::weak_ptr<DraggableObject>, kit::Point, std::owner_less<>> reachedAt_;
  unsigned long step_ = 0;
  bool boardWasShown_ = false;
  std::optional<std::size_t> keptAtHome_;
  int scoreWhenLeft_ = 0;
};

// The seeds to play: QUILLFEN_MONKEY_SEED alone when it is set, else 1 to QUILLFEN_MONKEY_SEEDS. Each seed is
// a test of its own, so CTest runs them side by side.
std::vector<unsigned> monkeySeeds() {
  if (const unsigned long replay = testing::envNumber("QUILLFEN_MONKEY_SEED", 0))
    return {static_cast<unsigned>(replay)};
  std::vector<unsigned> seeds;
  const unsigned long count = std::max(1ul, testing::envNumber("QUILLFEN_MONKEY_SEEDS", kDefaultSeeds));
  for (unsigned long seed = 1; seed <= count; ++seed) seeds.push_back(static_cast<unsigned>(seed));
  return seeds;
}

class MonkeyTest : public ::testing::TestWithParam<std::tuple<Pointer, unsigned>> {};

TEST_P(MonkeyTest, RandomPlayKeepsEveryInvariant) {
  const auto [input, seed] = GetParam();
  const unsigned long events = testing::envNumber("QUILLFEN_MONKEY_EVENTS", kDefaultEventsPerMode);
  const unsigned long perSeed = std::max(1ul, events / monkeySeeds().size());
  Monkey monkey(input, seed);
  const auto fault = monkey.play(perSeed);
  ASSERT_FALSE(fault.has_value()) << *fault << "\nreplay with QUILLFEN_MONKEY_SEED=" << seed
                                  << " QUILLFEN_MONKEY_EVENTS=" << perSeed << " and --gtest_filter='*Monkey*"
                                  << testing::nameOf(input) << "*'";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         ::testing::Combine(::testing::Values(Pointer::Mouse, Pointer::Touch),
                                            ::testing::ValuesIn(monkeySeeds())),
                         [](const auto& info) {
                           return std::string(testing::nameOf(std::get<0>(info.param))) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace quillfen
