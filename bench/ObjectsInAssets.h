#pragma once

#include <string>

#include "shell/AssetTable.h"
#include "shell/ContentEntry.h"

namespace bench {

// The objects whose colour pictures the catalogue holds under `folder`, named as a content list names them
// (a category's "name", or "category/name" for the whole objects folder).
inline quillfen::ContentList objectsIn(const std::string& folder) {
  const std::string suffix = "_on.png";
  quillfen::ContentList list;
  for (const auto& [id, type] : quillfen::assetTable())
    if (id.rfind(folder, 0) == 0 && id.ends_with(suffix))
      list.push_back(std::make_shared<const quillfen::ContentEntry>(
          quillfen::ContentEntry{id.substr(folder.size(), id.size() - folder.size() - suffix.size())}));
  return list;
}

}  // namespace bench
