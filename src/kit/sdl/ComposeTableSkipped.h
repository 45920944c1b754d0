#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace kit::sdl {

// The kit takes no typed text, so X's input method need not read the compose table (thousands of lines, some
// 15 ms) while SDL starts. The setting is put back at once, so that programs opened later (a link's
// browser) keep their own.
class ComposeTableSkipped {
 public:
  ComposeTableSkipped() {
    const char* set = std::getenv(kVariable);
    if (set) before_ = set;
    setenv(kVariable, "/dev/null", 1);
  }
  ~ComposeTableSkipped() {
    if (before_)
      setenv(kVariable, before_->c_str(), 1);
    else
      unsetenv(kVariable);
  }
  ComposeTableSkipped(const ComposeTableSkipped&) = delete;
  ComposeTableSkipped& operator=(const ComposeTableSkipped&) = delete;

 private:
  static constexpr const char* kVariable = "XCOMPOSEFILE";
  std::optional<std::string> before_;
};

}  // namespace kit::sdl
