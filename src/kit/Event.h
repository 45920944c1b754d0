#pragma once

#include <memory>
#include <string>

namespace kit {

class EventDispatcher;

// An event: a type string, whether it bubbles, and who sent it (`target`) and whose listener runs now
// (`currentTarget`). Events are shared objects so that a listener may keep the one it was given.
class Event : public std::enable_shared_from_this<Event> {
 public:
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  const std::shared_ptr<EventDispatcher>& target() const { return target_; }
  const std::shared_ptr<EventDispatcher>& currentTarget() const { return currentTarget_; }

  // Stops a bubbling event after the listeners of the current target have run.
  void stopPropagation() { propagationStopped_ = true; }
  bool propagationStopped() const { return propagationStopped_; }

 private:
  friend class EventDispatcher;
  friend class Stage;

  std::string type_;
  bool bubbles_;
  bool cancelable_;
  bool propagationStopped_ = false;
  std::shared_ptr<EventDispatcher> target_;
  std::shared_ptr<EventDispatcher> currentTarget_;
};

}  // namespace kit
