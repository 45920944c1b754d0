#pragma once

#include <string>

namespace kit {

struct URLRequest {
  std::string url;
  // Explicit, so a bare string never converts to a request; the URL is empty by default.
  explicit URLRequest(std::string url = "") : url(std::move(url)) {}
};

}  // namespace kit
