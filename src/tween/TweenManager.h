#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tween/Actuate.h"

namespace tween {

// The tweens of the current run, stepped by one frame handler. The list belongs to one run of the kit
// (Runtime::generation): when a new run has begun, the old run's tweens are dropped and the handler is
// registered again with the new run.
class TweenManager {
 public:
  static TweenManager& get();

  // Adds a tween of `target` created now, after stopping the target's tweens that share a property with it.
  GenericActuator& add(const std::shared_ptr<kit::DisplayObject>& target, double duration,
                       std::vector<GenericActuator::Property> properties);
  void stop(const std::shared_ptr<kit::DisplayObject>& target);
  int activeCount();

 private:
  TweenManager() = default;

  // Drops the tweens of an ended run and makes sure the frame handler runs in the current one.
  void sync();
  void update(std::uint64_t generation, double now);
  // Marks `actuator` stopped and takes it out of the list.
  void remove(const GenericActuator* actuator);
  static bool sameTarget(const GenericActuator& actuator, const std::shared_ptr<kit::DisplayObject>& target);

  std::vector<std::shared_ptr<GenericActuator>> actuators_;
  std::uint64_t generation_ = 0;
  bool registered_ = false;
};

}  // namespace tween
