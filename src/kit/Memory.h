#pragma once

#include <memory>
#include <utility>

namespace kit {

// Every dispatcher, display object and event is shared: containers own their children, dispatch holds strong
// references while it runs, and listeners hold weak "alive" tokens.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace kit
