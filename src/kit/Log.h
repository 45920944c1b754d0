#pragma once

#include <string>

namespace kit {

// The system log: one line at informational priority, "<file>:<line>: <message>", also written to
// stderr.
struct Log {
  static void info(const std::string& file, int line, const std::string& message);
};

}  // namespace kit
