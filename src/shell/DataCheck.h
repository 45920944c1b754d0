#pragma once

namespace quillfen {

// Makes sure the game's pictures and sounds are all there before a window opens: throws, with a message that
// says where they were looked for, when there is no "assets" folder, or names the folder and the first few
// files of the asset table that are missing or not regular files. Looks at each file without reading it.
void requireTheData();

}  // namespace quillfen
