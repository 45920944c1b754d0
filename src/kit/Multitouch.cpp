/*
 * A static facade over the Runtime: touch support and the input-mode string are read from it and
 * stored there.
 */
#include "kit/Multitouch.h"

#include "kit/Runtime.h"

namespace kit {

bool Multitouch::supportsTouchEvents() {
  return Runtime::get().touchSupported();
}
std::string Multitouch::inputMode() {
  return Runtime::get().inputMode();
}
void Multitouch::setInputMode(const std::string& mode) {
  Runtime::get().setInputMode(mode);
}

}  // namespace kit
