#include "tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "kit/Runtime.h"

namespace tween {

namespace {
// Frames come at arbitrary times; accumulated float steps must not miss a start or an end.
constexpr double kEpsilon = 1e-9;
}  // namespace

TweenManager& TweenManager::get() {
  static TweenManager manager;
  return manager;
}

void TweenManager::sync() {
  kit::Runtime& runtime = kit::Runtime::get();
  if (registered_ && generation_ == runtime.generation()) return;
  if (generation_ != runtime.generation()) {
    for (auto& actuator : actuators_) actuator->stopped_ = true;
    actuators_.clear();
  }
  generation_ = runtime.generation();
  registered_ = true;
  const std::uint64_t generation = generation_;
  runtime.addFrameHandler([generation](double now) { TweenManager::get().update(generation, now); });
}

bool TweenManager::sameTarget(const GenericActuator& actuator,
                              const std::shared_ptr<kit::DisplayObject>& target) {
  // Owner identity: an expired target never matches a live object that happens to reuse its address.
  const std::weak_ptr<kit::DisplayObject>& mine = actuator.target_;
  return !mine.owner_before(target) && !target.owner_before(mine);
}

GenericActuator& TweenManager::add(const std::shared_ptr<kit::DisplayObject>& target, double duration,
                                   std::vector<GenericActuator::Property> properties) {
  sync();
  if (target) {
    // Overwrite: whole tweens of this target that share a property with the new one stop, without completion.
    std::vector<const GenericActuator*> overwritten;
    for (const auto& other : actuators_) {
      if (other->stopped_ || !sameTarget(*other, target)) continue;
      const bool shares = std::any_of(properties.begin(), properties.end(), [&](const auto& mine) {
        return std::any_of(other->properties_.begin(), other->properties_.end(),
                           [&](const auto& theirs) { return theirs.name == mine.name; });
      });
      if (shares) overwritten.push_back(other.get());
    }
    for (const auto* other : overwritten) remove(other);

    // A new alpha tween towards a value above 0 shows its target at once.
    for (const auto& property : properties) {
      if (property.name == "alpha" && property.end > 0) target->setVisible(true);
    }
  }

  auto actuator = std::make_shared<GenericActuator>();
  actuator->target_ = target;  // a null target is dropped silently on the next frame
  actuator->duration_ = std::max(0.0, duration);
  actuator->createdAt_ = kit::Runtime::get().now();
  actuator->properties_ = std::move(properties);
  actuators_.push_back(actuator);
  return *actuator;
}

void TweenManager::remove(const GenericActuator* actuator) {
  auto it =
      std::find_if(actuators_.begin(), actuators_.end(), [&](const auto& a) { return a.get() == actuator; });
  if (it == actuators_.end()) return;
  (*it)->stopped_ = true;
  actuators_.erase(it);
}

void TweenManager::stop(const std::shared_ptr<kit::DisplayObject>& target) {
  sync();
  if (!target) return;
  std::erase_if(actuators_, [&](const auto& actuator) {
    if (!sameTarget(*actuator, target)) return false;
    actuator->stopped_ = true;
    return true;
  });
}

int TweenManager::activeCount() {
  sync();
  return static_cast<int>(actuators_.size());
}

void TweenManager::update(std::uint64_t generation, double now) {
  if (generation != generation_ || generation != kit::Runtime::get().generation()) return;

  // A completion may start or stop tweens: step a snapshot and pass over those stopped meanwhile. Tweens
  // started during this frame wait for the next one.
  const auto snapshot = actuators_;
  for (const auto& actuator : snapshot) {
    if (actuator->stopped_) continue;
    auto target = actuator->target_.lock();
    if (!target) {
      remove(actuator.get());
      continue;
    }

    const double elapsed = now - actuator->createdAt_;
    if (elapsed + kEpsilon < actuator->delay_) continue;
    if (!actuator->started_) {
      actuator->started_ = true;
      actuator->startedAt_ = actuator->createdAt_ + actuator->delay_;
      for (auto& property : actuator->properties_) {
        property.start = target->getProperty(property.name).value_or(property.end);
      }
    }

    const double running = elapsed - actuator->delay_;
    if (running + kEpsilon >= actuator->duration_) {
      bool hide = false;
      for (const auto& property : actuator->properties_) {
        target->setProperty(property.name, property.end);
        if (property.name == "alpha" && property.end <= 0) hide = true;
      }
      if (hide) target->setVisible(false);
      // Out of the list before the completion runs, so that it may start new tweens of the same properties.
      remove(actuator.get());
      auto completion = std::move(actuator->onComplete_);
      actuator->onComplete_ = nullptr;
      if (completion) completion();
      continue;
    }

    const double eased = actuator->ease_(running / actuator->duration_);
    for (const auto& property : actuator->properties_) {
      target->setProperty(property.name, property.start + (property.end - property.start) * eased);
    }
  }
}

}  // namespace tween
