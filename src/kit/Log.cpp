#include "kit/Log.h"

#include <syslog.h>

#include <cstdio>

#include "kit/Runtime.h"

namespace kit {

void Log::info(const std::string& file, int line, const std::string& message) {
  syslog(LOG_INFO, "%s:%d: %s", file.c_str(), line, message.c_str());
  // Someone who started the program from a terminal sees what went wrong there too.
  std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, message.c_str());
  Runtime::get().recordLog(file + ":" + std::to_string(line) + ": " + message);
}

}  // namespace kit
