#pragma once

#include "shell/ContentEntry.h"

namespace quillfen {

// What a pressed tray picture tells the board: where the press was, by which pointer, and which picture.
struct ObjectDownInfo {
  double stageX = 0;
  double stageY = 0;
  int touchPointID = 0;  // 0 with a mouse
  ContentEntryPtr config;
  int index = 0;
  int rotationAmount = 0;
};

}  // namespace quillfen
