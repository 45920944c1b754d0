#pragma once

#include <string>
#include <vector>

namespace quillfen {

// The objects of a category by the picture stems their files are named after, letter for letter.
struct CategoryNames {
  std::string key;
  std::vector<std::string> names;
};

// The eight picture categories in the order their lists are built: "ocean" before "veg", although the menu
// shows the vegetables card first. The catalogue registers their pictures and the menu builds its lists from
// it.
const std::vector<CategoryNames>& categoryNames();

}  // namespace quillfen
