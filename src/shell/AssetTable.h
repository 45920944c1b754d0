#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillfen {

// Every registered asset as (id, type word), in registration order.
std::vector<std::pair<std::string, std::string>> assetTable();

}  // namespace quillfen
