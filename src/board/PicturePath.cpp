/*
 * Builds a picture file path from base folder, category, name and suffix.
 */
#include "board/PicturePath.h"

namespace quillfen {

std::string picturePath(const std::string& base, const std::string& dir, const std::string& name,
                        const std::string& suffix) {
  std::string folder = dir + "/";
  // A random name such as "fruit/apricot" already holds its folder, so it yields base +
  // "fruit/apricot_on.png".
  if (folder == "random/") folder.clear();
  return base + folder + name + suffix;
}

}  // namespace quillfen
