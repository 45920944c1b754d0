#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kit/HeadlessStage.h"
#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/Sprite.h"
#include "kit/TouchEvent.h"
#include "kit/sdl/PointerTranslator.h"

namespace {

constexpr SDL_TouchID kTouchScreen = 1;
constexpr SDL_TouchID kTrackpad = 2;

bool isTouchScreen(SDL_TouchID device) {
  return device == kTouchScreen;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = kTouchScreen) {
  SDL_Event event{};
  event.tfinger.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 device = 0) {
  SDL_Event event{};
  event.button.type = type;
  event.button.button = which;
  event.button.which = device;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event motion(int x, int y, Uint32 device = 0) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.which = device;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event window(SDL_WindowEventID what) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// Records "<type>[touch id] <x>,<y>" (stage pixels, rounded) for every pointer event the stage hears.
struct Heard : kit::Sprite {
  std::vector<std::string> events;
  explicit Heard(kit::Stage& stage) {
    for (const char* type : {"mouseDown", "mouseMove", "mouseUp"})
      stage.addEventListener(type, this, &Heard::mouse);
    for (const char* type : {"touchBegin", "touchMove", "touchEnd"})
      stage.addEventListener(type, this, &Heard::touch);
  }
  void mouse(kit::MouseEvent& e) { record(e.type(), e.stageX(), e.stageY()); }
  void touch(kit::TouchEvent& e) {
    record(e.type() + std::to_string(e.touchPointID()), e.stageX(), e.stageY());
  }
  void record(const std::string& what, double x, double y) {
    events.push_back(what + " " + std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)));
  }
};

// The 1024 x 768 stage in a window of the given size, with SDL events delivered through the translator.
class Translation : public ::testing::Test {
 protected:
  explicit Translation(bool touch = false) : headless(1024, 768, touch) {}
  void deliver(std::initializer_list<SDL_Event> events, int windowWidth = 800, int windowHeight = 600) {
    for (const SDL_Event& event : events)
      translator.deliver(event, windowWidth, windowHeight, *headless.stage());
  }
  kit::HeadlessStage headless;
  std::shared_ptr<Heard> heard = kit::make<Heard>(*headless.stage());
  kit::sdl::PointerTranslator translator{isTouchScreen};
};

class TouchTranslation : public Translation {
 protected:
  TouchTranslation() : Translation(true) {}
};

using Events = std::vector<std::string>;

TEST_F(TouchTranslation, FingersReachTheStageWithSmallStableIdsAndStagePositions) {
  deliver({
      finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f),
      finger(SDL_FINGERDOWN, 9002, 0.5f, 0.5f),
      finger(SDL_FINGERMOTION, 7001, 0.5f, 0.25f),
      finger(SDL_FINGERUP, 7001, 0.5f, 0.25f),
      finger(SDL_FINGERDOWN, 5003, 0.75f, 0.75f),
      finger(SDL_FINGERUP, 9002, 0.5f, 0.5f),
      finger(SDL_FINGERUP, 5003, 0.75f, 0.75f),
  });
  EXPECT_EQ(heard->events, (Events{"touchBegin1 256,384", "mouseDown 256,384", "touchBegin2 512,384",
                                   "mouseDown 512,384", "touchMove1 512,192", "touchEnd1 512,192",
                                   "touchBegin1 768,576",  // the lowest free id again
                                   "mouseDown 768,576", "touchEnd2 512,384", "touchEnd1 768,576"}));
}

TEST_F(TouchTranslation, FingersUnknownToItOrOnATrackpadAreIgnored) {
  deliver({finger(SDL_FINGERMOTION, 4, 0.5f, 0.5f), finger(SDL_FINGERUP, 4, 0.5f, 0.5f)});
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP})
    deliver({finger(type, 5, 0.5f, 0.5f, kTrackpad)});
  EXPECT_EQ(heard->events, Events{});
}

TEST_F(Translation, LeftMouseButtonIsTheMouseAndMadeUpOrOtherButtonsAreDropped) {
  deliver({
      button(SDL_MOUSEBUTTONDOWN, 30, 40),
      motion(40, 50),
      button(SDL_MOUSEBUTTONUP, 40, 50),
      button(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_RIGHT),
      button(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
      motion(30, 40, SDL_TOUCH_MOUSEID),
      button(SDL_MOUSEBUTTONUP, 30, 40, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
  });
  EXPECT_EQ(heard->events, (Events{"mouseDown 38,51", "mouseMove 51,64", "mouseUp 51,64"}));
}

// Maximised on a wide screen, the stage shows in the middle 1440 x 1080, from x = 240.
TEST_F(TouchTranslation, APressInAMarginReachesNothingWhileMovesAndReleasesThereStillReachTheStage) {
  deliver(
      {
          button(SDL_MOUSEBUTTONDOWN, 100, 500),  // left margin
          button(SDL_MOUSEBUTTONUP, 100, 500),
          button(SDL_MOUSEBUTTONDOWN, 240 + 1406, 984),  // the stage's (1000, 700)
          motion(1800, 540),                             // a drag out into the right margin
          button(SDL_MOUSEBUTTONUP, 1800, 540),
          finger(SDL_FINGERDOWN, 1, 0.05f, 0.5f),  // a finger in the left margin, never taken
          finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f),
          finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
      },
      1920, 1080);
  EXPECT_EQ(heard->events,
            (Events{"mouseUp -100,356", "touchBegin0 1000,700", "mouseDown 1000,700", "touchMove0 1109,384",
                    "mouseMove 1109,384", "touchEnd0 1109,384", "mouseUp 1109,384"}));
}

TEST_F(TouchTranslation, LosingTheFocusReleasesTheMouseAndEveryFingerWhereTheyWere) {
  deliver({
      button(SDL_MOUSEBUTTONDOWN, 100, 100),
      motion(200, 150),
      finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f),
      finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f),
  });
  heard->events.clear();
  deliver({window(SDL_WINDOWEVENT_LEAVE)});  // the pointer left the window: still held
  EXPECT_EQ(heard->events, Events{});
  deliver({window(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_EQ(heard->events, (Events{"touchEnd1 256,384", "touchEnd0 256,192", "mouseUp 256,192"}));
  heard->events.clear();
  deliver({
      finger(SDL_FINGERUP, 77, 0.25f, 0.5f),   // the old finger's own end, late: already ended
      finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f),  // a new finger takes the first id again
      motion(300, 300),                        // the mouse moves as not held
  });
  EXPECT_EQ(heard->events, (Events{"touchBegin1 512,384", "mouseDown 512,384", "mouseMove 384,384"}));
}

TEST_F(Translation, APressOfAButtonAlreadyDownReleasesItFirst) {
  deliver({button(SDL_MOUSEBUTTONDOWN, 100, 100), motion(200, 150), button(SDL_MOUSEBUTTONDOWN, 400, 300)});
  EXPECT_EQ(heard->events,
            (Events{"mouseDown 128,128", "mouseMove 256,192", "mouseUp 256,192", "mouseDown 512,384"}));
}

// What the display says of the left button, whichever window has the pointer; Unknown where it cannot tell.
enum class Display { Up, Down, Unknown };

// SDL counts a button as down until it sees the release. A button held while the focus goes and comes back is
// still down and its release is the end of that hold; when its release went to another window, SDL drops the
// next press as a repeat and reports only its release. Only the display's own state tells the two apart.
TEST(FocusRoundTrip, APressIsDeliveredOnlyWhenTheDisplaySawOneThatSdlDropped) {
  using Step = std::variant<SDL_Event, Display>;
  struct Case {
    const char* name;
    std::vector<Step> steps;  // after a press at (100, 100) and the focus lost
    Events heard;             // after the press and its release at the focus loss
  };
  const SDL_Event gained = window(SDL_WINDOWEVENT_FOCUS_GAINED);
  const Case cases[] = {
      {"held through the round trip, then released: no press",
       {Display::Down, gained, motion(400, 300), button(SDL_MOUSEBUTTONUP, 400, 300)},
       {"mouseMove 512,384", "mouseUp 512,384"}},
      {"released elsewhere, then a click: the dropped press comes with its release",
       {Display::Up, gained, motion(400, 300), button(SDL_MOUSEBUTTONUP, 400, 300),
        button(SDL_MOUSEBUTTONDOWN, 500, 400), button(SDL_MOUSEBUTTONUP, 500, 400)},
       {"mouseMove 512,384", "mouseDown 512,384", "mouseUp 512,384", "mouseDown 640,512", "mouseUp 640,512"}},
      {"released elsewhere, then a press and a drag: the press where the display first shows it",
       {Display::Up, gained, motion(400, 300), Display::Down, motion(404, 300), motion(500, 400),
        button(SDL_MOUSEBUTTONUP, 500, 400), Display::Up, motion(510, 410)},
       {"mouseMove 512,384", "mouseDown 517,384", "mouseMove 517,384", "mouseMove 640,512", "mouseUp 640,512",
        "mouseMove 653,525"}},
      {"released elsewhere where the display cannot tell: the click is lost, none is made up",
       {Display::Unknown, gained, motion(400, 300), button(SDL_MOUSEBUTTONUP, 400, 300),
        button(SDL_MOUSEBUTTONDOWN, 500, 400), button(SDL_MOUSEBUTTONUP, 500, 400)},
       {"mouseMove 512,384", "mouseUp 512,384", "mouseDown 640,512", "mouseUp 640,512"}},
      {"released while the focus was away, the release seen: no press",
       {button(SDL_MOUSEBUTTONUP, 200, 150), Display::Up, gained, motion(400, 300),
        button(SDL_MOUSEBUTTONUP, 400, 300)},
       {"mouseUp 256,192", "mouseMove 512,384", "mouseUp 512,384"}},
  };
  for (const Case& c : cases) {
    kit::HeadlessStage headless(1024, 768, false);
    auto heard = kit::make<Heard>(*headless.stage());
    Display display = Display::Down;
    kit::sdl::PointerTranslator translator(isTouchScreen, [&]() -> std::optional<bool> {
      if (display == Display::Unknown) return std::nullopt;
      return display == Display::Down;
    });
    std::vector<Step> steps{button(SDL_MOUSEBUTTONDOWN, 100, 100), window(SDL_WINDOWEVENT_FOCUS_LOST)};
    steps.insert(steps.end(), c.steps.begin(), c.steps.end());
    for (const Step& step : steps) {
      if (const auto* event = std::get_if<SDL_Event>(&step))
        translator.deliver(*event, 800, 600, *headless.stage());
      else
        display = std::get<Display>(step);
    }
    Events expected{"mouseDown 128,128", "mouseUp 128,128"};
    expected.insert(expected.end(), c.heard.begin(), c.heard.end());
    EXPECT_EQ(heard->events, expected) << c.name;
  }
}

}  // namespace
