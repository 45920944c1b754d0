/*
 * A gtest fixture that gives each test a 1024x768 headless stage and points file lookups at the
 * source tree. The constructor sets that root and the destructor clears it. TouchPiecesStage is
 * the same fixture with touch turned on.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/DisplayObjectContainer.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "shell/ContentEntry.h"

namespace quillfen {

// A headless stage, with or without touch, that finds the repository's real assets.
class PiecesStage : public ::testing::Test {
 protected:
  explicit PiecesStage(bool touch = false) : headless(1024, 768, touch) {
    kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
  }
  ~PiecesStage() override { kit::Files::setRoot(""); }

  static std::shared_ptr<kit::DisplayObjectContainer> root() { return kit::Lib::current(); }
  // Wraps a name in a shared ContentEntry, the form the board's pieces take.
  static ContentEntryPtr entry(const std::string& name) {
    return std::make_shared<const ContentEntry>(ContentEntry{name});
  }

  kit::HeadlessStage headless;
};

class TouchPiecesStage : public PiecesStage {
 protected:
  TouchPiecesStage() : PiecesStage(true) {}
};

}  // namespace quillfen
