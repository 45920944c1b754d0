#include "kit/Log.h"

#include <syslog.h>

#include "kit/Runtime.h"

namespace kit {

void Log::info(const std::string& file, int line, const std::string& message) {
  syslog(LOG_INFO, "%s:%d: %s", file.c_str(), line, message.c_str());
  Runtime::get().recordLog(file + ":" + std::to_string(line) + ": " + message);
}

}  // namespace kit
