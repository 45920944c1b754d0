#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "kit/Event.h"

namespace kit {

// Listeners are member functions bound to their object. The binding holds the object's weak "alive" token, so
// a listener never keeps its object alive and a listener whose object is gone is skipped and dropped.
// Identity (for remove and has) is the pair (object, member function): binding the same member of the same
// object again matches the registered listener. The object is told by its alive token, not its address, so a
// dead object that lived at the same address never matches. Registering twice runs twice.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  // `E` is Event or a subclass; an event of another class than `E` does not reach the listener.
  template <class T, class E>
  void addEventListener(const std::string& type, T* object, void (T::*member)(E&)) {
    auto call = [object, member](Event& event) {
      if (auto* typed = dynamic_cast<E*>(&event)) (object->*member)(*typed);
    };
    add(type, keyOf(member), object->aliveToken(), object, std::move(call));
  }

  template <class T, class E>
  void removeEventListener(const std::string& type, T* object, void (T::*member)(E&)) {
    remove(type, keyOf(member), object->aliveToken());
  }

  bool hasEventListener(const std::string& type) const;

  // Runs, before it returns, every listener of this object for the event's type, in registration order, with
  // this object as target and current target. Returns false when a cancelable event was cancelled (never).
  bool dispatchEvent(Event& event);
  bool dispatchEvent(const std::shared_ptr<Event>& event) { return dispatchEvent(*event); }

  // A weak handle that expires when this object is destroyed; exists from the first line of the constructor.
  std::weak_ptr<void> aliveToken() const { return alive_; }

 protected:
  friend class Stage;
  friend class DisplayObjectContainer;
  // Runs this object's listeners for an event whose target is already set, as its current target.
  void invokeListeners(Event& event);

 private:
  struct Key {
    std::type_index memberType = typeid(void);
    std::string memberBytes;
    bool operator==(const Key&) const = default;
  };
  struct Listener {
    std::string type;
    Key key;
    std::weak_ptr<void> alive;
    const EventDispatcher* owner;  // the bound object as a dispatcher, held strongly while it runs
    std::function<void(Event&)> call;
  };

  template <class M>
  static Key keyOf(M member) {
    std::string bytes(sizeof(M), '\0');
    std::memcpy(bytes.data(), &member, sizeof(M));
    return Key{typeid(M), std::move(bytes)};
  }
  void add(const std::string& type, Key key, std::weak_ptr<void> alive, const EventDispatcher* owner,
           std::function<void(Event&)> call);
  void remove(const std::string& type, const Key& key, const std::weak_ptr<void>& alive);

  std::shared_ptr<char> alive_ = std::make_shared<char>();
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace kit
