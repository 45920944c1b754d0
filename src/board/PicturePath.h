#pragma once

#include <string>

namespace quillfen {

// The id of one of an object's pictures: base folder, category folder, name, suffix ("_on.png", "_off.png").
// Names in the "random" category carry their own folder ("fruit/apricot"), so that key adds none.
std::string picturePath(const std::string& base, const std::string& dir, const std::string& name,
                        const std::string& suffix);

}  // namespace quillfen
