#include <gtest/gtest.h>

#include "kit/HeadlessStage.h"
#include "kit/TouchEvent.h"
#include "kit/sdl/PointerTranslator.h"

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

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

SDL_Event button(Uint32 type, Uint8 which, Uint32 device, int x, int y) {
  SDL_Event event{};
  event.button.type = type;
  event.button.button = which;
  event.button.which = device;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event motion(Uint32 device, int x, int y) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.which = device;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

struct Touch {
  std::string type;
  int id;
  double x, y;
  bool operator==(const Touch&) const = default;
};

void PrintTo(const Touch& t, std::ostream* os) {
  *os << t.type << " #" << t.id << " at " << t.x << "," << t.y;
}

// Records the touches the stage delivers, as a listener on the stage hears them.
class TouchLog : public kit::EventDispatcher {
 public:
  explicit TouchLog(kit::Stage& stage) {
    for (const char* type :
         {kit::TouchEvent::TOUCH_BEGIN, kit::TouchEvent::TOUCH_MOVE, kit::TouchEvent::TOUCH_END})
      stage.addEventListener(type, this, &TouchLog::heard);
  }
  void heard(kit::TouchEvent& touch) {
    touches.push_back({touch.type(), touch.touchPointID(), touch.stageX(), touch.stageY()});
  }
  std::vector<Touch> touches;
};

TEST(PointerTranslator, FingersReachTheStageWithSmallStableIdsAndStagePositions) {
  kit::HeadlessStage headless(kWindowWidth, kWindowHeight, /*touch=*/true);
  auto log = std::make_shared<TouchLog>(*headless.stage());
  kit::sdl::PointerTranslator translator(isTouchScreen);
  const SDL_Event events[] = {
      finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f),   finger(SDL_FINGERDOWN, 9002, 0.5f, 0.5f),
      finger(SDL_FINGERMOTION, 7001, 0.5f, 0.25f), finger(SDL_FINGERUP, 7001, 0.5f, 0.25f),
      finger(SDL_FINGERDOWN, 5003, 0.75f, 0.75f),  finger(SDL_FINGERUP, 9002, 0.5f, 0.5f),
      finger(SDL_FINGERUP, 5003, 0.75f, 0.75f),
  };
  for (const auto& event : events)
    if (auto input = translator.translate(event, kWindowWidth, kWindowHeight))
      headless.stage()->handlePointer(*input);

  const std::vector<Touch> expected = {
      {"touchBegin", 1, 200, 300}, {"touchBegin", 2, 400, 300}, {"touchMove", 1, 400, 150},
      {"touchEnd", 1, 400, 150},   {"touchBegin", 1, 600, 450},  // the lowest free id again
      {"touchEnd", 2, 400, 300},   {"touchEnd", 1, 600, 450},
  };
  EXPECT_EQ(log->touches, expected);
}

TEST(PointerTranslator, FingersUnknownToItOrOnATrackpadAreIgnored) {
  kit::sdl::PointerTranslator translator(isTouchScreen);
  EXPECT_FALSE(translator.translate(finger(SDL_FINGERMOTION, 4, 0.5f, 0.5f), kWindowWidth, kWindowHeight));
  EXPECT_FALSE(translator.translate(finger(SDL_FINGERUP, 4, 0.5f, 0.5f), kWindowWidth, kWindowHeight));
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP})
    EXPECT_FALSE(translator.translate(finger(type, 5, 0.5f, 0.5f, kTrackpad), kWindowWidth, kWindowHeight));
}

TEST(PointerTranslator, LeftMouseButtonIsTheMouseAndMadeUpOrOtherButtonsAreDropped) {
  kit::sdl::PointerTranslator translator(isTouchScreen);
  struct Case {
    SDL_Event event;
    std::optional<kit::PointerPhase> phase;
  };
  const Case cases[] = {
      {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 30, 40), kit::PointerPhase::Down},
      {motion(0, 30, 40), kit::PointerPhase::Move},
      {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 30, 40), kit::PointerPhase::Up},
      {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 30, 40), std::nullopt},
      {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 30, 40), std::nullopt},
      {motion(SDL_TOUCH_MOUSEID, 30, 40), std::nullopt},
      {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 30, 40), std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto input = translator.translate(cases[i].event, kWindowWidth, kWindowHeight);
    ASSERT_EQ(input.has_value(), cases[i].phase.has_value()) << "case " << i;
    if (!input) continue;
    EXPECT_EQ(input->phase, *cases[i].phase) << "case " << i;
    EXPECT_EQ(input->device, kit::PointerDevice::Mouse);
    EXPECT_EQ(input->x, 30);
    EXPECT_EQ(input->y, 40);
  }
}

}  // namespace
