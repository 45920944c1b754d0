#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "kit/Event.h"

namespace quillfen {

// The payload of a notification. Display objects travel as std::shared_ptr<kit::DisplayObject> (or their own
// class), records as shared pointers, numbers as int. Shared, so a relay can send on the very same array.
using Params = std::shared_ptr<const std::vector<std::any>>;

template <class... Values>
Params makeParams(Values&&... values) {
  return std::make_shared<const std::vector<std::any>>(
      std::vector<std::any>{std::any(std::forward<Values>(values))...});
}

// The system's own notifications: a type and a payload; they neither bubble nor can be cancelled.
class Custom_Event : public kit::Event {
 public:
  Custom_Event(std::string type, Params params, bool bubbles = false, bool cancelable = false)
      : kit::Event(std::move(type), bubbles, cancelable), params(std::move(params)) {}

  const Params params;
};

}  // namespace quillfen
