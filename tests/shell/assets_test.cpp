/*
 * Checks the asset catalogue. Registration of the asset table into Assets happens once and lazily,
 * and the table has a fixed order and size. Every registered file loads, and each picture lookup
 * decodes its own bitmap. Unserved ids give null and one log line naming the getter and the id,
 * and ApplicationMain::getAsset finds pictures and sounds only by exact id. Registration lives in
 * static Assets state shared by every test in the process, while each test's HeadlessStage
 * collects its own log lines.
 */
#include "shell/Assets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "shell/ApplicationMain.h"
#include "shell/AssetTable.h"

namespace quillfen {
namespace {

class Catalogue : public ::testing::Test {
 protected:
  // Points kit::Files at the source tree so the relative ids in the table resolve, and the
  // destructor clears it again.
  Catalogue() { kit::Files::setRoot(QUILLFEN_SOURCE_DIR); }
  ~Catalogue() override { kit::Files::setRoot(""); }
  // Calls back(), so it is only valid once a line was logged; the one caller asserts the new count
  // first.
  const std::string& lastLine() const { return headless.logLines().back(); }
  kit::HeadlessStage headless;
};

TEST_F(Catalogue, TheFirstLookupRegistersEverythingOnce) {
  // Assets::initialized outlives a single test, so registration can only be observed if this test
  // runs first in the process.
  if (Assets::initialized) GTEST_SKIP() << "an earlier test in this process already registered the table";
  EXPECT_TRUE(Assets::resourceNames.empty());
  // Any lookup triggers registration, even one for a font id that isn't served.
  Assets::getFont("nothing");
  ASSERT_TRUE(Assets::initialized);
  const auto table = assetTable();
  // Registration adds one name per table row. A later lookup of another kind leaves the count
  // unchanged, showing it does not register again.
  EXPECT_EQ(Assets::resourceNames.size(), table.size());
  Assets::getSound("assets/sounds/swoosh.wav");
  EXPECT_EQ(Assets::resourceNames.size(), table.size());
}

TEST_F(Catalogue, TheTableHoldsTheFixedIdsFirstThenEveryCategorysPictures) {
  const auto table = assetTable();
  ASSERT_GT(table.size(), 118u);
  int images = 0, sounds = 0;
  // Every row of the first 118 is counted as either "image" or, for any other type, a sound.
  for (std::size_t i = 0; i < 118; ++i) (table[i].second == "image" ? images : sounds)++;
  EXPECT_EQ(images, 110);
  EXPECT_EQ(sounds, 8);
  EXPECT_EQ(table[0].first, "assets/images/backgrounds/gameBG.jpg");
  EXPECT_EQ(table[37].first, "assets/images/icons/fruit/apricot_off.png");
  EXPECT_EQ(table[38].first, "assets/images/icons/fruit/apricot_on.png");
  EXPECT_EQ(table[108].first, "assets/images/objects/fruit/yellowCherries_on.png");
  EXPECT_EQ(table[117].first, "icon.png");
  // Index 118 holds the first category picture, so the category entries follow straight after the
  // fixed block.
  EXPECT_EQ(table[118].first, "assets/images/icons/transport/aeroplane_off.png");
  // 8 categories of 18..24 objects, each with four pictures.
  EXPECT_EQ(table.size(), 118 + (159 - 18) * 4u);
}

TEST_F(Catalogue, EveryRegisteredFileLoads) {
  for (const auto& [id, type] : assetTable()) {
    const bool loads =
        type == "image" ? Assets::getBitmapData(id) != nullptr : Assets::getSound(id)->play() != nullptr;
    EXPECT_TRUE(loads) << id;
  }
  // gtest streams the message only on failure, which is also the only time front() can run on a
  // non-empty list.
  EXPECT_TRUE(headless.logLines().empty()) << headless.logLines().front();
}

TEST_F(Catalogue, EachLookupDecodesAnIndependentPicture) {
  auto first = Assets::getBitmapData("assets/images/ui/tick.png");
  auto second = Assets::getBitmapData("assets/images/ui/tick.png");
  ASSERT_TRUE(first && second);
  // Two lookups of one id give distinct objects. Disposing the first must leave the second usable,
  // with a non-zero centre pixel.
  EXPECT_NE(first, second);
  first->dispose();
  EXPECT_FALSE(second->disposed());
  EXPECT_NE(second->getPixel32(second->width() / 2, second->height() / 2), 0u);
}

TEST_F(Catalogue, UnservedIdsGiveNullAndTheGettersOwnMessage) {
  const std::string prefix = "Assets:";
  struct Case {
    // A plain function pointer works here because the lambdas below capture nothing and so convert
    // to one.
    std::string (*lookup)(const std::string&);
    std::string id;
    std::string line;
  };
  auto bitmap = [](const std::string& id) {
    // Each lambda turns its getter's result into "value" or "null", so getters of different return
    // types share the one Case signature.
    return std::string(Assets::getBitmapData(id) ? "value" : "null");
  };
  auto sound = [](const std::string& id) { return std::string(Assets::getSound(id) ? "value" : "null"); };
  auto bytes = [](const std::string& id) { return std::string(Assets::getBytes(id) ? "value" : "null"); };
  auto text = [](const std::string& id) { return std::string(Assets::getText(id) ? "value" : "null"); };
  auto font = [](const std::string& id) { return std::string(Assets::getFont(id) ? "value" : "null"); };
  // Ids are matched exactly: a sound id asked for as a picture, a different letter case, a "./"
  // prefix, backslashes and an empty id all miss. getBytes and getText share one message.
  const std::vector<Case> cases = {
      {bitmap, "assets/sounds/swoosh.wav", "305: [nme.Assets] There is no BitmapData asset with an ID of "},
      {bitmap, "assets/images/ui/Tick.png", "305: [nme.Assets] There is no BitmapData asset with an ID of "},
      {bitmap, "./assets/images/ui/tick.png",
       "305: [nme.Assets] There is no BitmapData asset with an ID of "},
      {bitmap, "assets\\images\\ui\\tick.png",
       "305: [nme.Assets] There is no BitmapData asset with an ID of "},
      {bitmap, "", "305: [nme.Assets] There is no BitmapData asset with an ID of "},
      {sound, "assets/images/ui/tick.png", "370: [nme.Assets] There is no Sound asset with an ID of "},
      {bytes, "assets/none.txt", "324: [nme.Assets] There is no String or ByteArray asset with an ID of "},
      {text, "assets/none.txt", "324: [nme.Assets] There is no String or ByteArray asset with an ID of "},
      {font, "icon.png", "343: [nme.Assets] There is no Font asset with an ID of "},
  };
  for (const Case& c : cases) {
    // Counts the lines first, so each lookup must add exactly one line: "Assets:", the getter's
    // message, then the id in double quotes.
    const auto before = headless.logLines().size();
    EXPECT_EQ(c.lookup(c.id), "null") << c.id;
    ASSERT_EQ(headless.logLines().size(), before + 1) << c.id;
    EXPECT_EQ(lastLine(), prefix + c.line + "\"" + c.id + "\"");
  }
}

TEST_F(Catalogue, BytesAndTextServeEveryRegisteredId) {
  auto picture = Assets::getBytes("icon.png");
  ASSERT_NE(picture, nullptr);
  // getBytes serves a picture's raw file: the PNG signature has 'P' at byte 1.
  EXPECT_EQ(picture->bytes().at(1), 'P');
  auto sound = Assets::getText("assets/sounds/buttonTap.wav");
  ASSERT_TRUE(sound.has_value());
  // getText serves a sound's raw file, which starts with the WAV "RIFF" tag, and neither lookup
  // logs anything.
  EXPECT_EQ(sound->substr(0, 4), "RIFF");
  EXPECT_TRUE(headless.logLines().empty());
}

TEST_F(Catalogue, GetAssetServesPicturesAndSoundsByExactId) {
  // std::any_cast throws if the held type differs, so a wrong type fails the test as well as a
  // null.
  EXPECT_NE(std::any_cast<std::shared_ptr<kit::BitmapData>>(ApplicationMain::getAsset("icon.png")), nullptr);
  EXPECT_NE(
      std::any_cast<std::shared_ptr<kit::Sound>>(ApplicationMain::getAsset("assets/sounds/reward2.wav")),
      nullptr);
  // Ids differing only in case, and unknown ids, give an empty std::any.
  EXPECT_FALSE(ApplicationMain::getAsset("ICON.png").has_value());
  EXPECT_FALSE(ApplicationMain::getAsset("nothing").has_value());
}

}  // namespace
}  // namespace quillfen
