// Whatever fails in a way no other rule foresees ends the run like the known
// failures do: logged, one error box, nothing saved, status 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "shell/Run.h"
#include "support/TestGame.h"

namespace fs = std::filesystem;

namespace orl {
namespace {

// The player's input, until a chosen frame's reading fails.
class FailingInput final : public platform::Input {
 public:
  // failingFrame counts from 1. The real input is held by reference and must outlive this object.
  FailingInput(platform::Input& real, int failingFrame, void (*fail)())
      : real_(real), failingFrame_(failingFrame), fail_(fail) {}
  void ReadFrame(platform::InputFrame& frame) override {
    // Counts before comparing and fails before the real input is read, so the failing frame is
    // included in frames() but delivers no input. The test for equality makes it fail once, not on
    // every later frame.
    if (++frames_ == failingFrame_) fail_();
    real_.ReadFrame(frame);
  }
  void ReleasePointer() override { real_.ReleasePointer(); }
  void CapturePointer() override { real_.CapturePointer(); }
  void MovePointer(std::int64_t x, std::int64_t y) override { real_.MovePointer(x, y); }
  int frames() const { return frames_; }

 private:
  platform::Input& real_;
  int failingFrame_;
  // A plain function pointer is enough, as the lambdas in the cases capture nothing.
  void (*fail_)();
  int frames_ = 0;
};

TEST(LastResort, AFailingFrameIsLoggedShownAndSavesNothing) {
  struct Case {
    const char* label;
    void (*fail)();
    const char* logLine;
  };
  const Case cases[] = {
      {"standard exception", [] { throw std::runtime_error("frame broke"); },
       "Unexpected error:\t\tframe broke"},
      {"anything else", [] { throw 42; }, "Unexpected error:\t\tunknown"},
  };
  // A new TestGame for each case keeps the log, message boxes and saved files of one failure out
  // of the next.
  for (const Case& c : cases) {
    test::TestGameOptions options;
    options.host.parameters = {"/LOG"};
    test::TestGame t(options);
    platform::Platform& real = t.host->platform();
    FailingInput input(real.input, 30, c.fail);
    // The same platform with only the input exchanged; everything the run does is still recorded
    // by t.host.
    platform::Platform failing{real.system, real.clock,   real.random, input,       real.display,
                               real.sprites, real.images, real.fonts,  real.canvas, real.sound};

    EXPECT_EQ(RunGame(failing), 0) << c.label;
    // No frame is read after the failing one: the exception leaves the loop at once.
    EXPECT_EQ(input.frames(), 30) << c.label;

    const std::string saveTo = t.homeDir + ".Kelvaro/Orlimen/";
    const std::string log = test::ReadFile(saveTo + "Log 2024-03-07--21-05-09.log");
    // Keeps size() - 2 below from wrapping around on a log shorter than two characters.
    ASSERT_GE(log.size(), 2u) << c.label;
    // Starts the search before the closing line feed, so it finds the one that ends the line
    // before. In "a\nb\n" that is index 1, and the last line starts at 2. If there is none, npos +
    // 1 is 0 and the whole log is taken.
    const std::size_t lastLine = log.rfind('\n', log.size() - 2) + 1;
    EXPECT_EQ(log.substr(lastLine), std::string(c.logLine) + "\n") << c.label;

    ASSERT_EQ(t.host->messageBoxes().size(), 1u) << c.label;
    // The English file puts a no-break space before the word.
    EXPECT_EQ(t.host->messageBoxes()[0].title, "Orlimen::\u00A0Error") << c.label;
    EXPECT_EQ(t.host->messageBoxes()[0].text, "A game file could not be read. Please reinstall Orlimen.")
        << c.label;
    EXPECT_EQ(t.host->screenWidth(), 0) << c.label;  // closed before the box
    EXPECT_FALSE(fs::exists(saveTo + "Orlimen.prefs")) << c.label;
    EXPECT_FALSE(fs::exists(saveTo + "Orlimen.scores")) << c.label;
  }
}

}  // namespace
}  // namespace orl
