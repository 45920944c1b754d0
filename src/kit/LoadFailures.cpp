/*
 * Keeps one record per path. remember replaces the stamp but keeps the earlier reasons, so a
 * changed file failing for an old reason is not reported again.
 */
#include "kit/LoadFailures.h"

namespace kit {

bool LoadFailures::unchanged(const std::string& path, const FileStamp& stamp) const {
  const auto found = failures_.find(path);
  return found != failures_.end() && found->second.stamp == stamp;
}

bool LoadFailures::remember(const std::string& path, const FileStamp& stamp, const std::string& reason) {
  Failure& failure = failures_[path];
  failure.stamp = stamp;
  return failure.reasons.insert(reason).second;
}

}  // namespace kit
