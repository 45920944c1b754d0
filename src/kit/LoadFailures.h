#pragma once

#include <map>
#include <set>
#include <string>

#include "kit/DataFile.h"

namespace kit {

// The data files that failed to load, and why. A file that the program asks for again and again is reported
// once per reason, and is not read again while it stays as it was.
class LoadFailures {
 public:
  // Whether the file failed before and has not changed since.
  bool unchanged(const std::string& path, const FileStamp& stamp) const;
  // Remembers a failure of the file as it is now; true when the file had not failed for this reason before,
  // so the caller reports it.
  bool remember(const std::string& path, const FileStamp& stamp, const std::string& reason);
  // The file loaded: a later failure is news again.
  void forget(const std::string& path) { failures_.erase(path); }
  void clear() { failures_.clear(); }

 private:
  struct Failure {
    FileStamp stamp;
    std::set<std::string> reasons;
  };
  std::map<std::string, Failure> failures_;
};

}  // namespace kit
