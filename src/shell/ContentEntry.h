#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quillfen {

// One object of a category: its picture stem ("apricot"), or in the random list the category folder, a slash
// and the stem ("fruit/apricot"). Shared and never changed: where a record is handed on, it is the same one.
struct ContentEntry {
  std::string name;
};

using ContentEntryPtr = std::shared_ptr<const ContentEntry>;
using ContentList = std::vector<ContentEntryPtr>;

}  // namespace quillfen
