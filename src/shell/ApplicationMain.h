#pragma once

#include <any>
#include <string>

namespace quillfen {

// The program's entry: opens the window and runs the kit's loop until the program ends.
struct ApplicationMain {
  static void main();
  // A catalogue picture or sound by id, or an empty value for any other string.
  static std::any getAsset(const std::string& id);
};

// Called once by the kit when the stage exists, before any input or frame.
struct OnStageReady {
  void operator()() const;
};

}  // namespace quillfen
