/*
 * Thin entry points that forward to the shared Runtime: the root clip, opening links (logging a
 * refusal) and forcing a collection.
 */
#include "kit/Lib.h"

#include "kit/Log.h"
#include "kit/Runtime.h"
#include "kit/System.h"

namespace kit {

const std::shared_ptr<MovieClip>& Lib::current() {
  return Runtime::get().current();
}

void Lib::getURL(const URLRequest& request, const std::string&) {
  if (!Runtime::get().openLink(request.url))
    Log::info("Lib", __LINE__, "cannot open link \"" + request.url + "\"");
}

void System::gc() {
  Runtime::get().collect();
}

}  // namespace kit
