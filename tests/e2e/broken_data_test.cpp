#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "board/Game.h"
#include "home/IntroScreen.h"
#include "home/MenuScroller.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/MovieClip.h"
#include "sdl/TempFolder.h"
#include "shell/ApplicationMain.h"

namespace quillfen {
namespace {

namespace fs = std::filesystem;

kit::Point centreOf(const kit::DisplayObject& object) {
  const kit::Rectangle r = object.contentBounds();
  return object.localToGlobal({r.x + r.width * 0.5, r.y + r.height * 0.5});
}

// The program on a headless stage with a copy of its data (linked, not copied) in which some files are
// broken: every fruit tray picture is another kind of picture, the tick shown on each placed silhouette is
// cut short, and the button sound is cut short in its sound data.
class BrokenData : public ::testing::Test {
 protected:
  BrokenData() {
    const fs::path assets = fs::path(QUILLFEN_SOURCE_DIR) / "assets";
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
      const fs::path copy = data.path("assets") / fs::relative(entry.path(), assets);
      if (entry.is_directory())
        fs::create_directories(copy);
      else
        fs::create_symlink(entry.path(), copy);
    }
    for (const auto& entry : fs::directory_iterator(data.path("assets/images/icons/fruit")))
      if (entry.path().string().ends_with("_on.png"))
        replace(entry.path(), {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0});
    replace(data.path("assets/images/ui/tick.png"), firstBytesOf("assets/images/ui/tick.png", 100));
    replace(data.path("assets/sounds/buttonTap.wav"), firstBytesOf("assets/sounds/buttonTap.wav", 1000));
    kit::Files::setRoot(data.path(""));
    std::srand(5);
    OnStageReady()();
    intro = std::dynamic_pointer_cast<IntroScreen>(kit::Lib::current()->getChildAt(0));
    stage.advanceInFrames(3.2);  // the cards fly in
  }
  ~BrokenData() override { kit::Files::setRoot(""); }

  static std::vector<std::uint8_t> firstBytesOf(const std::string& name, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    std::ifstream(fs::path(QUILLFEN_SOURCE_DIR) / name, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count));
    return bytes;
  }
  static void replace(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::remove(path);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  void tap(const kit::DisplayObject& object) {
    const kit::Point p = centreOf(object);
    stage.mouseDown(p.x, p.y);
    stage.mouseUp(p.x, p.y);
  }
  void openFruitBoard() {
    tap(*intro->objectsScroller->objectsContainer->getChildByName("fruit"));
    ASSERT_NE(intro->game->parent(), nullptr);
  }

  // Log lines by the data file they name.
  std::map<std::string, int> linesByFile() const {
    std::map<std::string, int> lines;
    for (const auto& line : stage.logLines()) {
      const auto open = line.find("\"assets/"), close = line.find('"', open + 1);
      if (open != std::string::npos && close != std::string::npos)
        ++lines[line.substr(open + 1, close - open - 1)];
    }
    return lines;
  }

  fixtures::TempFolder data;
  kit::HeadlessStage stage;
  std::shared_ptr<IntroScreen> intro;
};

// A broken file used again and again, on one board, on the next and in the next game, is reported once.
TEST_F(BrokenData, EachBrokenFileGivesOneLineOverSeveralBoardsAndPlayGoesOn) {
  openFruitBoard();
  for (int newGame = 0; newGame < 2; ++newGame) {
    tap(*intro->game->reloadButt);
    stage.advanceInFrames(2);
  }
  tap(*intro->game->resetButt);
  stage.advanceInFrames(1);
  tap(*intro->game->backButt);
  ASSERT_EQ(intro->game->parent(), nullptr);
  stage.advanceInFrames(1);
  openFruitBoard();
  EXPECT_EQ(intro->game->gameObjects.size(), 6u);

  const auto lines = linesByFile();
  for (const auto& [file, count] : lines) EXPECT_EQ(count, 1) << file;
  EXPECT_EQ(lines.count("assets/sounds/buttonTap.wav"), 1u);
  int trayPictures = 0;
  for (const auto& [file, count] : lines) trayPictures += file.starts_with("assets/images/icons/fruit/");
  EXPECT_GE(trayPictures, 6) << "four boards of six fruits";
  EXPECT_EQ(stage.logLines().size(), lines.size()) << "every line names its file";
}

}  // namespace
}  // namespace quillfen
