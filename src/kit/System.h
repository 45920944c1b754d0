#pragma once

namespace kit {

struct System {
  // A forced full collection. With reference counting nothing is left to collect; it releases what the
  // renderer still holds for disposed pictures.
  static void gc();
};

}  // namespace kit
