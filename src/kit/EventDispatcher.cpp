#include "kit/EventDispatcher.h"

#include <algorithm>

namespace kit {

void EventDispatcher::add(const std::string& type, Key key, std::weak_ptr<void> alive,
                          const EventDispatcher* owner, std::function<void(Event&)> call) {
  listeners_.push_back(
      std::make_shared<Listener>(Listener{type, std::move(key), std::move(alive), owner, std::move(call)}));
}

void EventDispatcher::remove(const std::string& type, const Key& key, const std::weak_ptr<void>& alive) {
  // Same token: a dead listener keeps its own token's control block, so a new object never shares it.
  const auto sameObject = [&](const auto& l) {
    return !l->alive.owner_before(alive) && !alive.owner_before(l->alive);
  };
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const auto& l) { return l->type == type && l->key == key && sameObject(l); });
  if (it != listeners_.end()) listeners_.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const auto& l) { return l->type == type && !l->alive.expired(); });
}

bool EventDispatcher::dispatchEvent(Event& event) {
  auto self = weak_from_this().lock();
  event.target_ = self;
  invokeListeners(event);
  return true;
}

void EventDispatcher::invokeListeners(Event& event) {
  auto self = weak_from_this().lock();  // a listener may drop the last other reference to this object
  event.currentTarget_ = self;
  // Listeners added or removed while this runs take effect from the next dispatch.
  std::vector<std::shared_ptr<Listener>> snapshot;
  for (const auto& l : listeners_)
    if (l->type == event.type()) snapshot.push_back(l);
  bool sawDead = false;
  for (const auto& listener : snapshot) {
    auto alive = listener->alive.lock();
    if (!alive) {
      sawDead = true;
      continue;
    }
    [[maybe_unused]] auto holdOwner = listener->owner ? listener->owner->weak_from_this().lock() : nullptr;
    listener->call(event);
  }
  if (sawDead) std::erase_if(listeners_, [](const auto& l) { return l->alive.expired(); });
}

}  // namespace kit
