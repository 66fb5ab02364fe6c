// Scripted headless input, recording and replay of input, seeded shuffles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "platform/InputRecording.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/soft/SeededRandom.h"

namespace orl::platform {
namespace {

using headless::HeadlessOptions;
using headless::HeadlessPlatform;

// Tests input from its source to a recording and back, then the seeded shuffles. The headless
// input hands out queued frames in order and idle frames after them; RecordingInput wraps an input
// and writes what is read through it to a file, and ReplayInput returns those frames.
// FormatInputFrame and ParseInputFrame turn one frame into a line and back. Read fetches one frame
// and starts from an impossible mouse position, so a field left unwritten would show. The last
// tests check that a seed fixes the order and that positions are evenly spread.
InputFrame Read(Input& input) {
  InputFrame frame;
  frame.mouseX = -999;  // every field is written by the input
  input.ReadFrame(frame);
  return frame;
}

TEST(HeadlessInputTest, IdleFramesKeepTheMouseAndTheHeldKeys) {
  HeadlessPlatform headless;
  Input& input = headless.platform().input;
  InputFrame f = Read(input);
  EXPECT_EQ(f.mouseX, 0);
  EXPECT_TRUE(f.screenActive);
  EXPECT_FALSE(f.leftButton);
  headless.MoveMouse(100, 50);
  // A held key stays held in each following frame until it is let go, and no release is reported
  // meanwhile.
  headless.HoldKey(Key::KeypadPlus, true);
  for (int i = 0; i < 3; ++i) {
    f = Read(input);
    EXPECT_EQ(f.mouseX, 100);
    EXPECT_EQ(f.mouseY, 50);
    EXPECT_TRUE(f.Held(Key::KeypadPlus));
    EXPECT_FALSE(f.Released(Key::KeypadPlus));
  }
  headless.HoldKey(Key::KeypadPlus, false);
  f = Read(input);
  EXPECT_TRUE(f.Released(Key::KeypadPlus));  // letting go releases it once
  EXPECT_FALSE(f.Held(Key::KeypadPlus));
  f = Read(input);
  EXPECT_FALSE(f.Released(Key::KeypadPlus));
  headless.SetScreenActive(false);
  EXPECT_FALSE(Read(input).screenActive);
}

TEST(HeadlessInputTest, HelpersQueueFramesInOrder) {
  HeadlessPlatform headless;
  Input& input = headless.platform().input;
  headless.MoveMouse(10, 20);
  headless.PressLeft();
  headless.PressLeft();
  headless.TapKey(Key::Escape);
  headless.SendWindowEvent(WindowEvent::CloseRequested);
  headless.PressRight();
  // A button press queues two frames, down and up, while a tapped key and a window event take one
  // each: 2 + 2 + 1 + 1 + 2 = 8.
  EXPECT_EQ(headless.QueuedFrames(), 8u);

  const bool expectedLeft[] = {true, false, true, false};
  for (bool left : expectedLeft) {
    const InputFrame f = Read(input);
    EXPECT_EQ(f.leftButton, left);
    EXPECT_EQ(f.mouseX, 10);
    // Button frames carry no key releases, so the Escape that was queued later must not show
    // early.
    EXPECT_EQ(f.released.none(), true);
  }
  InputFrame f = Read(input);
  EXPECT_TRUE(f.Released(Key::Escape));
  EXPECT_EQ(f.released.count(), 1u);
  f = Read(input);
  ASSERT_EQ(f.windowEventCount, 1);
  EXPECT_EQ(f.windowEvents[0], WindowEvent::CloseRequested);
  EXPECT_TRUE(Read(input).rightButton);
  EXPECT_FALSE(Read(input).rightButton);
  EXPECT_EQ(headless.QueuedFrames(), 0u);
  // With the queue empty, idle frames follow, and the window event is not repeated.
  EXPECT_EQ(Read(input).windowEventCount, 0);
}

TEST(HeadlessInputTest, QueuedFramesComeBackAsTheyWereAndMoveTheMouse) {
  HeadlessPlatform headless;
  Input& input = headless.platform().input;
  InputFrame custom;
  custom.mouseX = 300;
  custom.mouseY = 200;
  custom.held.set(static_cast<std::size_t>(Key::M));
  custom.AddWindowEvent(WindowEvent::Deactivated);
  custom.AddWindowEvent(WindowEvent::Minimised);
  headless.QueueFrame(custom);
  InputFrame f = Read(input);
  EXPECT_EQ(f.mouseX, 300);
  EXPECT_TRUE(f.Held(Key::M));
  ASSERT_EQ(f.windowEventCount, 2);
  EXPECT_EQ(f.windowEvents[1], WindowEvent::Minimised);
  // The next idle frame keeps the mouse where the queued frame put it, but the frame's keys and
  // events were its own and are gone. A key set with HoldKey would stay.
  f = Read(input);
  EXPECT_EQ(f.mouseX, 300);
  EXPECT_FALSE(f.Held(Key::M));
  EXPECT_EQ(f.windowEventCount, 0);
}

TEST(HeadlessInputTest, PointerCallsAreRemembered) {
  HeadlessPlatform headless;
  Input& input = headless.platform().input;
  EXPECT_FALSE(headless.pointerReleased());
  input.ReleasePointer();
  EXPECT_TRUE(headless.pointerReleased());
  input.CapturePointer();
  EXPECT_FALSE(headless.pointerReleased());
  EXPECT_FALSE(headless.lastPointerMove().has_value());
  input.MovePointer(960, 540);
  EXPECT_EQ(headless.lastPointerMove(), std::make_pair(std::int64_t{960}, std::int64_t{540}));
  // Moving the pointer also sets the position that later frames report.
  EXPECT_EQ(Read(input).mouseX, 960);
}

// ------------------------------------------------------ record and replay ----

class InputFiles : public ::testing::Test {
 protected:
  // The process number and the test name make the folder unique, so tests running at the same time
  // do not share files.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("orl_input_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string File(const std::string& name) const { return (folder / name).string(); }
  std::filesystem::path folder;
};

// The formatted lines cover the mouse row and the buttons; the fields compared directly would show
// a loss that the text hides. The event counts are compared before the events, so std::equal does
// not read past the valid entries of b.
bool SameFrame(const InputFrame& a, const InputFrame& b) {
  return FormatInputFrame(a) == FormatInputFrame(b) && a.mouseX == b.mouseX &&
         a.screenActive == b.screenActive && a.released == b.released && a.held == b.held &&
         a.windowEventCount == b.windowEventCount &&
         std::equal(a.windowEvents, a.windowEvents + a.windowEventCount, b.windowEvents);
}

TEST_F(InputFiles, ARecordedRunReplaysFrameByFrame) {
  HeadlessPlatform headless;
  headless.MoveMouse(-5, 1080);
  headless.PressLeft();
  headless.TapKey(Key::F2);
  headless.HoldKey(Key::KeypadMinus, true);
  headless.SendWindowEvent(WindowEvent::Activated);
  headless.SetScreenActive(false);
  headless.PressRight();
  InputFrame many;
  // i % 7 runs through the values 0 to 6, all the window events that the line format accepts.
  for (int i = 0; i < 16; ++i) many.AddWindowEvent(static_cast<WindowEvent>(i % 7));
  // Too large for 32 bits, so the file has to keep the full 64-bit position.
  many.mouseX = 123456789012;
  headless.QueueFrame(many);

  std::vector<InputFrame> seen;
  {
    // The block ends the recorder, and with it the writing, before the file is opened for replay.
    RecordingInput recorder(headless.platform().input, File("run.txt"));
    ASSERT_TRUE(recorder.ok());
    // Twelve reads go past the queued frames, so idle frames are recorded as well.
    for (int i = 0; i < 12; ++i) seen.push_back(Read(recorder));
  }
  ReplayInput replay(File("run.txt"));
  ASSERT_TRUE(replay.ok());
  EXPECT_EQ(replay.remainingFrames(), 12u);
  for (const InputFrame& expected : seen) {
    const InputFrame f = Read(replay);
    EXPECT_TRUE(SameFrame(f, expected)) << FormatInputFrame(f) << " vs " << FormatInputFrame(expected);
  }
  // Then idle frames where the recording left off.
  const InputFrame idle = Read(replay);
  EXPECT_EQ(idle.mouseX, seen.back().mouseX);
  EXPECT_FALSE(idle.screenActive);
  EXPECT_FALSE(idle.leftButton);
  // KeypadMinus was never let go in the recorded run, yet the idle frames after its end hold no
  // key. Only the mouse position and the state of the screen carry on.
  EXPECT_TRUE(idle.held.none());
  EXPECT_EQ(idle.windowEventCount, 0);
}

TEST_F(InputFiles, FramesAreReadableLines) {
  InputFrame f;
  f.mouseX = 640;
  f.mouseY = 360;
  f.leftButton = true;
  f.released.set(static_cast<std::size_t>(Key::F2));
  f.held.set(static_cast<std::size_t>(Key::KeypadMinus));
  f.AddWindowEvent(WindowEvent::Activated);
  f.AddWindowEvent(WindowEvent::CloseRequested);
  f.AddWindowEvent(WindowEvent::EndRequested);
  f.held.set(static_cast<std::size_t>(Key::Activate));
  // The fields are the active flag, mouse x and y, left and right button, released keys, held keys
  // and window events. Each key has one digit at its place in Key: F2 is the first, and the two
  // ones among the held keys are KeypadMinus and Activate. A dash stands for no events.
  EXPECT_EQ(FormatInputFrame(f), "1 640 360 1 0 10000000000000 00000100000010 1,5,6");
  EXPECT_EQ(FormatInputFrame(InputFrame{}), "1 0 0 0 0 00000000000000 00000000000000 -");
  // Recordings made before the focus keys existed list six keys.
  const std::optional<InputFrame> old = ParseInputFrame("1 5 6 0 0 000100 100000 -");
  ASSERT_TRUE(old.has_value());
  // Escape is the fourth digit and F2 the first, as in the longer lists, so the short form fills
  // the front and the remaining keys stay unset.
  EXPECT_TRUE(old->Released(Key::Escape));
  EXPECT_TRUE(old->Held(Key::F2));
  EXPECT_EQ(old->released.count() + old->held.count(), 2u);
}

TEST_F(InputFiles, BrokenLinesAreRefused) {
  // Key lists of 5, 7 and 13 digits are refused because only 6 and 14 are valid lengths. Event 7
  // is one past the last, and a key digit must be 0 or 1.
  for (const char* line : {"", "1 2 3", "2 0 0 0 0 000000 000000 -", "1 0 0 0 0 00000 000000 -",
                           "1 0 0 0 0 000000 000000 7", "1 0 0 0 0 000000 000000 ,",
                           "1 x 0 0 0 000000 000000 -", "1 0 0 0 0 000000 000000 - extra",
                           "1 0 0 0 0 000000 000200 -", "1 0 0 0 0 0000000 000000 -",
                           "1 0 0 0 0 0000000000000 000000 -"}) {
    EXPECT_FALSE(ParseInputFrame(line).has_value()) << line;
  }
  std::ofstream(File("bad.txt")) << "# comment\n1 5 5 0 0 000000 000000 -\nnonsense\n";
  ReplayInput replay(File("bad.txt"));
  EXPECT_FALSE(replay.ok());
  // The comment line is skipped and the frame before the broken line is kept, although ok()
  // reports the failure.
  EXPECT_EQ(replay.remainingFrames(), 1u);
  EXPECT_FALSE(ReplayInput(File("missing.txt")).ok());
  HeadlessPlatform headless;
  // The folder does not exist, so the file cannot be created, and the recorder reports it through
  // ok().
  EXPECT_FALSE(RecordingInput(headless.platform().input, File("no/such/folder.txt")).ok());
}

TEST_F(InputFiles, TheRecorderPassesPointerCallsOn) {
  HeadlessPlatform headless;
  RecordingInput recorder(headless.platform().input, File("run.txt"));
  // The recorder stands in for the input it wraps, so pointer calls must reach that input and not
  // end in the recorder.
  recorder.ReleasePointer();
  EXPECT_TRUE(headless.pointerReleased());
  recorder.CapturePointer();
  EXPECT_FALSE(headless.pointerReleased());
  recorder.MovePointer(3, 4);
  EXPECT_EQ(headless.lastPointerMove(), std::make_pair(std::int64_t{3}, std::int64_t{4}));
}

// ------------------------------------------------------------------ random ----

std::vector<std::int64_t> Shuffled(std::uint64_t seed, std::size_t n) {
  // A new platform for each call starts the random sequence anew, so equal seeds must give equal
  // results.
  HeadlessOptions options;
  options.seed = seed;
  HeadlessPlatform headless(options);
  std::vector<std::int64_t> values(n);
  std::iota(values.begin(), values.end(), 0);
  headless.platform().random.Shuffle(values);
  return values;
}

TEST(SeededRandomTest, ShuffleIsAPermutationThatDependsOnTheSeed) {
  const auto a = Shuffled(1, 40);
  auto sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::int64_t> identity(40);
  std::iota(identity.begin(), identity.end(), 0);
  // Sorting gives back 0 to 39, so no value was lost or doubled.
  EXPECT_EQ(sorted, identity);
  EXPECT_NE(a, identity);
  EXPECT_EQ(Shuffled(1, 40), a);
  EXPECT_NE(Shuffled(2, 40), a);
  // Lists of no or one element have nothing to swap and must come back unchanged.
  EXPECT_TRUE(Shuffled(1, 0).empty());
  EXPECT_EQ(Shuffled(1, 1), std::vector<std::int64_t>{0});
}

TEST(SeededRandomTest, EveryPositionIsEquallyLikely) {
  // Where the first of four values ends up, over many shuffles.
  soft::SeededRandom random(7);
  std::array<int, 4> counts{};
  for (int i = 0; i < 40000; ++i) {
    std::array<std::int64_t, 4> v{0, 1, 2, 3};
    random.Shuffle(v);
    ++counts[static_cast<std::size_t>(std::find(v.begin(), v.end(), 0) - v.begin())];
  }
  // A fair shuffle puts the value 0 at each place about 40000 / 4 = 10000 times, with a standard
  // deviation near 87. The margin of 400 is more than four of these, and the fixed seed makes the
  // outcome repeatable.
  for (int c : counts) EXPECT_NEAR(c, 10000, 400);
  // The bound is exclusive: Below(3) gives 0, 1 or 2.
  for (int i = 0; i < 1000; ++i) EXPECT_LT(random.Below(3), 3u);
}

}  // namespace
}  // namespace orl::platform
