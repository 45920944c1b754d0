/*
 * Checks how the kit loads files, logs, stores pixels and runs frames, with each test driving a
 * HeadlessStage that records log lines, played sounds, opened links and collections instead of
 * carrying them out. The Resources fixture makes a folder for this process under the temp
 * directory and points kit::Files at it, so every name a test loads resolves there. The destructor
 * resets the root and deletes the folder. Broken inputs are built on disk as empty, truncated,
 * wrong-type, folder and named-pipe entries, and each must give a null result and exactly one log
 * line naming the file and the reason. The HeadlessRun tests use no fixture and check stage
 * replacement and frame handlers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <numbers>

#include "kit/BitmapData.h"
#include "kit/ByteArray.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Log.h"
#include "kit/Multitouch.h"
#include "kit/OpaqueBounds.h"
#include "kit/Runtime.h"
#include "kit/Sound.h"
#include "kit/System.h"
#include "sdl/WaveBytes.h"

namespace {

namespace fs = std::filesystem;

class Resources : public ::testing::Test {
 protected:
  Resources() {
    // The folder must exist before setRoot names it; dir is already set here because member
    // initialisers run before the constructor body.
    fs::create_directories(dir);
    kit::Files::setRoot(dir.string());
  }
  ~Resources() override {
    // Clearing the root first means no lookup after this test names the folder removed on the next
    // line.
    kit::Files::setRoot("");
    fs::remove_all(dir);
  }
  // Writes the bytes as given in binary mode, replacing any earlier file of that name; an empty
  // string leaves a zero-length file.
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  kit::HeadlessStage headless;
  // Named by process id, so test programs running at once do not share a folder; tests in one
  // process reuse the name in turn, which is why the destructor removes it.
  fs::path dir = fs::temp_directory_path() / ("kit-resources-" + std::to_string(::getpid()));
};

// Each failing file is reported the first time only, however often it is asked for, and then not read again
// until it changes.
TEST_F(Resources, BadPictureFilesGiveNoPictureAndOneLineNamingTheFileAndWhy) {
  // The explicit length of 16 is needed because the literal holds zero bytes that would otherwise
  // end the string early; the file is a signature with nothing after it.
  const std::string pngSignature("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  write("empty.png", "");
  write("truncated.png", pngSignature);
  write("text.png", "this is not a picture");
  fs::create_directory(dir / "folder.png");
  // A FIFO with no writer blocks anyone who opens it for reading, so this case finishes only if
  // the loader recognises the pipe without reading it.
  ASSERT_EQ(mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  // Each reason is matched as a substring after the quoted name, so the log line may carry other
  // text before it.
  const std::pair<std::string, std::string> cases[] = {
      {"missing.png", "the file is missing (No such file or directory)"},
      {"empty.png", "the file is empty"},
      {"truncated.png", "the file is cut short or broken"},
      {"text.png", "it is not a PNG or JPEG picture"},
      {"folder.png", "it is a folder, not a file"},
      {"pipe.png", "it is a named pipe, not a file"}};
  for (const auto& [name, reason] : cases) {
    // Counting from the size before each case keeps earlier cases' lines out of this one's count.
    const auto before = headless.logLines().size();
    // Three loads of one broken name may add only one line in total.
    for (int use = 0; use < 3; ++use) EXPECT_EQ(kit::BitmapData::load(name), nullptr) << name;
    ASSERT_EQ(headless.logLines().size(), before + 1) << name;
    EXPECT_NE(headless.logLines().back().find("\"" + name + "\": " + reason), std::string::npos)
        << headless.logLines().back();
  }
}

TEST_F(Resources, BrokenFileThatChangesIsReadAgainAndReportedOncePerReason) {
  // Empty, then text, then empty again; the expected count of two shows that going back to a
  // reason already reported for this name adds no third line.
  write("tick.png", "");
  EXPECT_EQ(kit::BitmapData::load("tick.png"), nullptr);
  write("tick.png", "not a picture");
  EXPECT_EQ(kit::BitmapData::load("tick.png"), nullptr);
  write("tick.png", "");
  EXPECT_EQ(kit::BitmapData::load("tick.png"), nullptr);
  ASSERT_EQ(headless.logLines().size(), 2u);
  EXPECT_NE(headless.logLines()[0].find("empty"), std::string::npos) << headless.logLines()[0];
  EXPECT_NE(headless.logLines()[1].find("not a PNG"), std::string::npos) << headless.logLines()[1];

  // The target is removed first because copy_file with default options fails when the destination
  // already exists.
  fs::remove(dir / "tick.png");
  fs::copy_file(QUILLFEN_SOURCE_DIR "/assets/images/ui/tick.png", dir / "tick.png");
  // A real picture in place of the broken one loads, so an earlier failure does not stick to the
  // name.
  EXPECT_NE(kit::BitmapData::load("tick.png"), nullptr);
}

TEST_F(Resources, DataIsLookedForInTheRootElseBesideTheProgramAndInItsShareFolder) {
  fs::create_directories(dir / "assets");
  // With a root set, it is the only folder searched.
  EXPECT_EQ(kit::Files::folders(), std::vector<std::string>{dir.string()});
  EXPECT_TRUE(kit::Files::exists("assets"));
  EXPECT_FALSE(kit::Files::exists("nothing"));

  // With the root cleared, the search falls back to two folders derived from the running program's
  // path.
  kit::Files::setRoot("");
  // /proc/self/exe links to the test program itself, so this expectation holds only where /proc
  // exists, as on Linux.
  const fs::path program = fs::read_symlink("/proc/self/exe");
  const auto folders = kit::Files::folders();
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0], program.parent_path().string());
  // For a program at /x/bin/t the second folder is /x/share/t.
  EXPECT_EQ(folders[1], (program.parent_path().parent_path() / "share" / program.filename()).string());
  // assets exists only under the temp root, which is no longer searched.
  EXPECT_FALSE(kit::Files::exists("assets"));
}

TEST_F(Resources, ALogLineIsRecordedAndWrittenToStderrAsTheSameText) {
  testing::internal::CaptureStderr();
  // Source name, line and message join as "name:line: message"; stderr gets a trailing newline
  // that the recorded line lacks.
  kit::Log::info("Board", 42, "cannot place piece 7");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Board:42: cannot place piece 7\n");
  EXPECT_EQ(headless.logLines(), std::vector<std::string>{"Board:42: cannot place piece 7"});
}

TEST_F(Resources, PixelsReadAsArgbAndNothingOutsideOrAfterDispose) {
  kit::BitmapData picture(4, 3, true, 0x00000000);
  picture.setPixel32(1, 2, 0x80FF0000);
  EXPECT_EQ(picture.getPixel32(1, 2), 0x80FF0000u);
  // Valid coordinates are x 0..3 and y 0..2, and each point here is one step past an edge; such
  // reads give 0 rather than failing.
  for (auto [x, y] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, 3}, std::pair{0, -1}})
    EXPECT_EQ(picture.getPixel32(x, y), 0u);
  picture.dispose();
  // Disposing a second time is expected to do nothing more.
  picture.dispose();
  EXPECT_TRUE(picture.disposed());
  EXPECT_EQ(picture.getPixel32(1, 2), 0u);
  EXPECT_EQ(picture.width(), 4) << "the size outlives the pixels";
}

// Whichever of a picture and its copy is written, only the writer's pixels change and only its content id,
// which tells drawing caches what to refresh.
TEST_F(Resources, APictureAndItsCopyWriteOnlyTheirOwnPixels) {
  // Both directions run, because the two must separate whichever side is written first.
  for (const bool writeTheCopy : {true, false}) {
    SCOPED_TRACE(writeTheCopy ? "the copy written" : "the original written");
    kit::BitmapData original(2, 1, true, 0xFF0000FF);
    original.setPixel32(1, 0, 0xFF00FF00);  // pixels of its own, not as made
    // A fresh copy reports the same content id as its source.
    kit::BitmapData copy = original;
    EXPECT_EQ(copy.contentId(), original.contentId());
    kit::BitmapData& written = writeTheCopy ? copy : original;
    const kit::BitmapData& other = writeTheCopy ? original : copy;
    const std::uint64_t before = other.contentId();
    written.setPixel32(0, 0, 0xFFFF0000);
    EXPECT_EQ(written.getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(other.getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(other.getPixel32(1, 0), 0xFF00FF00u);
    EXPECT_EQ(other.contentId(), before);
    EXPECT_NE(written.contentId(), before);
    // After the write the two sides report different pixel storage, whichever side wrote.
    EXPECT_NE(written.sharedPixels(), other.sharedPixels());
  }
}

// Two showing pixels, (1, 1) half transparent and (4, 2) opaque, and a fully transparent one with a colour.
TEST_F(Resources, OpaqueBoundsHoldTheShowingPixelsAsDrawnThroughAnyMatrix) {
  kit::BitmapData picture(6, 4, true, 0x00000000);
  picture.setPixel32(1, 1, 0x80FF0000);
  picture.setPixel32(4, 2, 0xFF00FF00);
  // Alpha zero keeps this pixel out despite its colour; the pixel squares of (1,1) and (4,2) span
  // x 1..5 and y 1..3, giving {1, 1, 4, 2}.
  picture.setPixel32(5, 0, 0x00FF0000);
  kit::Matrix moved;
  moved.translate(10, 20);
  kit::Matrix quarterTurn;
  // A quarter turn sends (x, y) to (-y, x): square [1,2]x[1,2] lands on [-2,-1]x[1,2] and
  // [4,5]x[2,3] on [-3,-2]x[4,5], so the union is x -3..-1, y 1..5.
  quarterTurn.rotate(std::numbers::pi / 2);
  // Turned an eighth, the two squares' own corners bound them more tightly than the turned rectangle would.
  kit::Matrix eighthTurn;
  // With r = sqrt2/2 a point goes to (r(x-y), r(x+y)); the squares reach x -r..3r and y 2r..8r,
  // while turning the whole box [1,5]x[1,3] would give width 6r.
  eighthTurn.rotate(std::numbers::pi / 4);
  const double r = std::numbers::sqrt2 / 2;
  struct Case {
    kit::Matrix matrix;
    kit::Rectangle expected;
  };
  for (const Case& c : {Case{kit::Matrix(), {1, 1, 4, 2}}, Case{moved, {11, 21, 4, 2}},
                        Case{quarterTurn, {-3, 1, 2, 4}}, Case{eighthTurn, {-r, 2 * r, 4 * r, 6 * r}}}) {
    const kit::Rectangle bounds = kit::opaqueBounds(picture, c.matrix);
    EXPECT_NEAR(bounds.x, c.expected.x, 1e-9);
    EXPECT_NEAR(bounds.y, c.expected.y, 1e-9);
    EXPECT_NEAR(bounds.width, c.expected.width, 1e-9);
    EXPECT_NEAR(bounds.height, c.expected.height, 1e-9);
  }

  // A picture whose pixels all have alpha zero has empty bounds whatever its colour, and so does a
  // disposed picture.
  EXPECT_TRUE(kit::opaqueBounds(kit::BitmapData(3, 3, true, 0x00FFFFFF), kit::Matrix()).isEmpty());
  picture.dispose();
  EXPECT_TRUE(kit::opaqueBounds(picture, kit::Matrix()).isEmpty());
}

TEST_F(Resources, PixelsThatDoNotFillThePictureAreRefusedForABlankOneAndOneLine) {
  struct Case {
    int width, height;
    std::size_t pixels;
    int keptWidth, keptHeight;
  };
  for (const Case& c :
       {Case{4, 3, 11, 4, 3}, Case{4, 3, 13, 4, 3}, Case{-2, 3, 6, 0, 3}, Case{2, -1, 0, 2, 0}}) {
    const auto before = headless.logLines().size();
    kit::BitmapData picture(c.width, c.height, std::vector<std::uint32_t>(c.pixels, 0xFF112233));
    EXPECT_EQ(headless.logLines().size(), before + 1) << c.width << "x" << c.height << " " << c.pixels;
    EXPECT_EQ(picture.width(), c.keptWidth);
    EXPECT_EQ(picture.height(), c.keptHeight);
    ASSERT_EQ(picture.pixels().size(), static_cast<std::size_t>(c.keptWidth * c.keptHeight));
    // In a blank 4x3 picture the last pixel reads 0; with a zero side the point lies outside and
    // reads 0 as well.
    EXPECT_EQ(picture.getPixel32(c.keptWidth - 1, c.keptHeight - 1), 0u);
  }
  kit::BitmapData exact(2, 2, {1, 2, 3, 4});
  EXPECT_EQ(exact.getPixel32(1, 1), 4u);
  // Four lines come from the four refused cases and none from the exact fit.
  EXPECT_EQ(headless.logLines().size(), 4u);
}

TEST_F(Resources, SoundsAreRecordedInOrderAndAMissingOneIsSilent) {
  // 100 silent 16-bit samples, so 200 bytes of sound data.
  const auto wav = fixtures::silentWav(100);
  write("tap.wav", std::string(wav.begin(), wav.end()));
  kit::Sound tap(kit::URLRequest("tap.wav"));
  // Playing with explicit arguments and with defaults both give a channel, and each play is
  // recorded by file name.
  EXPECT_NE(tap.play(0, 0, nullptr), nullptr);
  EXPECT_NE(tap.play(), nullptr);
  kit::Sound missing(kit::URLRequest("missing.wav"));
  // The missing file gives null and the single log line counted below.
  EXPECT_EQ(missing.play(), nullptr);
  EXPECT_EQ(headless.sounds(), (std::vector<std::string>{"tap.wav", "tap.wav"}));
  EXPECT_EQ(headless.logLines().size(), 1u);
}

// Sounds are made anew for every play: a broken one is reported once, not once a play.
TEST_F(Resources, BadSoundFilesAreSilentWithOneLineNamingTheFileAndWhy) {
  // withNote adds a 14-byte chunk, so the sound data starts at byte 58 and the whole file is 258
  // bytes for 100 samples.
  const auto wav = fixtures::silentWav(100, true);
  auto firstBytes = [&](std::size_t count) { return std::string(wav.begin(), wav.begin() + count); };
  write("empty.wav", "");
  // Six bytes: the tag and two of the four size bytes.
  write("riff.wav", "RIFF\x01\x02");
  // Twelve bytes end right after the RIFF and WAVE tags, before any chunk.
  write("header.wav", firstBytes(12));
  // Thirty bytes stop inside the 16-byte format body, which runs from byte 20 to 35.
  write("in-fmt.wav", firstBytes(30));
  write("in-data.wav", firstBytes(wav.size() - 1));
  // Dropping the 200 data bytes and the data chunk's 8-byte header leaves the 50 bytes up to the
  // end of the note chunk.
  write("no-data.wav", firstBytes(wav.size() - 200 - 8));
  write("text.wav", "this is not a sound");
  fs::create_directory(dir / "folder.wav");
  ASSERT_EQ(mkfifo((dir / "pipe.wav").c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"missing.wav", "the file is missing (No such file or directory)"},
      {"empty.wav", "the file is empty"},
      {"riff.wav", "the file is cut short in its header"},
      {"header.wav", "the file is cut short before its sound data"},
      {"in-fmt.wav", "the file is cut short before its sound data"},
      {"in-data.wav", "the file is cut short: its sound data should be 200 bytes, the file holds 199"},
      {"no-data.wav", "the file is cut short before its sound data"},
      {"text.wav", "it is not a WAV sound"},
      {"folder.wav", "it is a folder, not a file"},
      {"pipe.wav", "it is a named pipe, not a file"}};
  for (const auto& [name, reason] : cases) {
    const auto before = headless.logLines().size();
    // A new Sound each time shows that the once-only report holds across objects.
    for (int play = 0; play < 3; ++play) EXPECT_EQ(kit::Sound(kit::URLRequest(name)).play(), nullptr) << name;
    ASSERT_EQ(headless.logLines().size(), before + 1) << name;
    EXPECT_NE(headless.logLines().back().find("cannot load sound \"" + name + "\": " + reason),
              std::string::npos)
        << headless.logLines().back();
  }
  // No failed load is recorded as a played sound.
  EXPECT_TRUE(headless.sounds().empty());
}

TEST_F(Resources, LinksCollectionsBytesAndTheRootContainer) {
  kit::Lib::getURL(kit::URLRequest("mailto:hello@example.com"));
  // The link is recorded by the headless stage rather than opened.
  EXPECT_EQ(headless.links(), std::vector<std::string>{"mailto:hello@example.com"});

  kit::System::gc();
  kit::System::gc();
  EXPECT_EQ(headless.collections(), 2);

  // Non-ASCII text checks that the bytes come back through readUTFBytes unchanged.
  write("note.txt", "héllo");
  auto bytes = kit::ByteArray::readFile("note.txt");
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes->readUTFBytes(bytes->length()), "héllo");
  EXPECT_EQ(kit::ByteArray::readFile("absent.txt"), nullptr);

  const auto& root = kit::Lib::current();
  // current() gives the same root on each call, and its stage is the headless one.
  EXPECT_EQ(root, kit::Lib::current());
  EXPECT_EQ(root->stage(), headless.stage());
  EXPECT_FALSE(kit::Multitouch::supportsTouchEvents());
}

}  // namespace

namespace {

TEST(HeadlessRun, ReplacingAStageLeavesTheNewRunRunning) {
  auto first = std::make_unique<kit::HeadlessStage>();
  auto second = std::make_unique<kit::HeadlessStage>(800, 600);
  // The second stage exists before the first is destroyed; that destruction must neither stop the
  // runtime nor leave the root on the old stage.
  first.reset();
  EXPECT_TRUE(kit::Runtime::get().running());
  EXPECT_EQ(kit::Lib::current()->stage(), second->stage());
}

}  // namespace

namespace {

TEST(HeadlessRun, FrameHandlersKeepTheirOwnStateAndAddedOnesRunFromTheNextFrame) {
  kit::HeadlessStage headless;
  std::vector<int> counts;
  int added = 0;
  // frames is captured by value in a mutable lambda, so it counts only this handler's own calls.
  kit::Runtime::get().addFrameHandler([&counts, &added, frames = 0](double) mutable {
    counts.push_back(++frames);
    // Added during frame one, the inner handler first runs in frame two, so three frames count 2
    // for it.
    if (frames == 1) kit::Runtime::get().addFrameHandler([&added](double) { ++added; });
  });
  headless.advance(0.1);
  headless.advance(0.1);
  headless.advance(0.1);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(added, 2);
}

}  // namespace
