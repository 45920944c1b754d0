/*
 * Front end of the tweens: the chained setters change a tween in place, and Actuate's static calls
 * pass straight to the single TweenManager.
 */
#include "tween/Actuate.h"

#include "tween/TweenManager.h"

namespace tween {

GenericActuator& GenericActuator::ease(Ease curve) {
  ease_ = curve ? curve : &Expo::easeOut;
  return *this;
}

GenericActuator& GenericActuator::delay(double seconds) {
  // A zero or negative delay becomes 0; for example, delay(-1) starts the tween on its first
  // frame.
  delay_ = seconds > 0 ? seconds : 0;
  return *this;
}

GenericActuator& GenericActuator::onComplete(std::function<void()> handler) {
  onComplete_ = std::move(handler);
  return *this;
}

GenericActuator& Actuate::tween(const std::shared_ptr<kit::DisplayObject>& target, double duration,
                                std::initializer_list<std::pair<std::string, double>> properties) {
  std::vector<GenericActuator::Property> list;
  list.reserve(properties.size());
  // The 0 start values are placeholders; each start is read from the target when the tween first
  // runs.
  for (const auto& [name, end] : properties) list.push_back({name, 0, end});
  return TweenManager::get().add(target, duration, std::move(list));
}

void Actuate::stop(const std::shared_ptr<kit::DisplayObject>& target) {
  TweenManager::get().stop(target);
}

int Actuate::activeCount() {
  return TweenManager::get().activeCount();
}

}  // namespace tween
