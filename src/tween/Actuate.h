#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/DisplayObject.h"

namespace tween {

// An easing curve: progress 0..1 in, eased progress out.
using Ease = double (*)(double k);

struct Expo {
  // 1 - 2^(-10k), exactly 1 at k = 1. The default curve.
  static double easeOut(double k);
  // 0.5 * 2^(10(2k - 1)) below k = 0.5, 0.5 * (2 - 2^(-10(2k - 1))) above; 0 at 0 and 1 at 1.
  static double easeInOut(double k);
};

// One running or waiting animation, as Actuate::tween returns it; configure it at once, in the same call.
class GenericActuator {
 public:
  // Null keeps the default, Expo.easeOut.
  GenericActuator& ease(Ease curve);
  // Seconds to wait before it starts; the start values are read when it first runs after the wait.
  GenericActuator& delay(double seconds);
  // Called once, without arguments, after the end values are set.
  GenericActuator& onComplete(std::function<void()> handler);
  // A completion bound to a member function; skipped when the object is gone. Never keeps it alive.
  template <class T>
  GenericActuator& onComplete(T* object, void (T::*member)()) {
    std::weak_ptr<void> alive = object->aliveToken();
    return onComplete([alive, object, member] {
      if (auto keep = alive.lock()) (object->*member)();
    });
  }

  struct Property {
    std::string name;
    double start = 0;
    double end = 0;
  };

 private:
  friend class Actuate;
  friend class TweenManager;

  std::weak_ptr<kit::DisplayObject> target_;
  double duration_ = 0;
  double delay_ = 0;
  double createdAt_ = 0;
  double startedAt_ = 0;
  bool started_ = false;
  bool stopped_ = false;
  Ease ease_ = &Expo::easeOut;
  std::vector<Property> properties_;
  std::function<void()> onComplete_;
};

// Tweens named numeric properties of display objects (x, y, alpha, rotation, scaleX, scaleY, width, height)
// on the kit's frame clock. A new tween stops, without their completion, the target's running or waiting
// tweens that share a property with it. A tween of alpha that ends at 0 hides its target; a new alpha tween
// towards a value above 0 shows it at once.
class Actuate {
 public:
  // The returned animation is the list's own: configure it in the same statement. It lives while the tween
  // runs or waits; keep no reference to it beyond that. A null or later destroyed target is dropped silently.
  static GenericActuator& tween(const std::shared_ptr<kit::DisplayObject>& target, double duration,
                                std::initializer_list<std::pair<std::string, double>> properties);
  // Stops every tween of `target`, without completion.
  static void stop(const std::shared_ptr<kit::DisplayObject>& target);
  // Tweens running or waiting now.
  static int activeCount();
};

}  // namespace tween
