// Input gathered between frames: keys, buttons, pointer and window events,
// and the desktop's key symbols the game reads.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/desktop/InputState.h"
#include "platform/desktop/KeyMap.h"

namespace orl::platform::desktop {
namespace {

// Each call takes one frame and uses up what happens only once, such as releases and window
// events. A test that checks several fields of the same frame has to keep the result, and two
// calls in a row stand for two successive frames.
InputFrame Take(InputState& state) {
  InputFrame frame;
  state.TakeFrame(frame);
  return frame;
}

// Both events arrive before any frame is taken. If the state only mirrored the button's current
// position, the first frame would show it up and the click would be lost.
TEST(InputStateTest, AClickBetweenTwoFramesIsSeenOnceAsDown) {
  InputState state;
  state.ButtonDown(MouseButton::Left);
  state.ButtonUp(MouseButton::Left);
  EXPECT_TRUE(Take(state).leftButton);
  EXPECT_FALSE(Take(state).leftButton);
}

// The second frame has no new event, yet the button is still down: being held is a lasting state,
// unlike the quick click above.
TEST(InputStateTest, AHeldButtonStaysDownUntilReleased) {
  InputState state;
  state.ButtonDown(MouseButton::Right);
  EXPECT_TRUE(Take(state).rightButton);
  EXPECT_TRUE(Take(state).rightButton);
  EXPECT_FALSE(Take(state).leftButton);
  state.ButtonUp(MouseButton::Right);
  EXPECT_FALSE(Take(state).rightButton);
}

// Held and released never overlap here: the frame after KeyUp shows the release and no longer the
// hold, and the one after that shows neither.
TEST(InputStateTest, AKeyIsReleasedInOneFrameOnlyAndHeldWhileDown) {
  InputState state;
  state.KeyDown(Key::KeypadPlus);
  InputFrame frame = Take(state);
  EXPECT_TRUE(frame.Held(Key::KeypadPlus));
  EXPECT_FALSE(frame.Released(Key::KeypadPlus));
  state.KeyUp(Key::KeypadPlus);
  frame = Take(state);
  EXPECT_FALSE(frame.Held(Key::KeypadPlus));
  EXPECT_TRUE(frame.Released(Key::KeypadPlus));
  frame = Take(state);
  EXPECT_FALSE(frame.Released(Key::KeypadPlus));
}

TEST(InputStateTest, AQuickTapCountsAsReleased) {
  InputState state;
  state.KeyDown(Key::F2);
  state.KeyUp(Key::F2);
  // M is pressed but not let go in the same frame, which shows that the release is recorded for F2
  // alone.
  state.KeyDown(Key::M);
  const InputFrame frame = Take(state);
  EXPECT_TRUE(frame.Released(Key::F2));
  EXPECT_FALSE(frame.Held(Key::F2));
  EXPECT_FALSE(frame.Released(Key::M));
  EXPECT_TRUE(frame.Held(Key::M));
}

// ForgetHeldKeys differs from KeyUp in leaving no release behind, so whatever the game does on a
// key's release is not set off by switching windows.
TEST(InputStateTest, LosingTheFocusForgetsHeldKeysWithoutReleasingThem) {
  InputState state;
  state.KeyDown(Key::KeypadMinus);
  state.ForgetHeldKeys();
  const InputFrame frame = Take(state);
  EXPECT_FALSE(frame.Held(Key::KeypadMinus));
  EXPECT_FALSE(frame.Released(Key::KeypadMinus));
}

TEST(InputStateTest, PointerAndActiveScreenAreCarriedFromFrameToFrame) {
  InputState state;
  state.PointerAt(640, 360);
  state.SetScreenActive(false);
  InputFrame frame = Take(state);
  EXPECT_EQ(frame.mouseX, 640);
  EXPECT_EQ(frame.mouseY, 360);
  EXPECT_FALSE(frame.screenActive);
  // Nothing was reported since the last frame, so these values must come from the state itself;
  // taking a frame does not reset them.
  frame = Take(state);
  EXPECT_EQ(frame.mouseX, 640);
  EXPECT_FALSE(frame.screenActive);
}

TEST(InputStateTest, WindowEventsComeInOrderOnceEach) {
  InputState state;
  state.AddWindowEvent(WindowEvent::Deactivated);
  state.AddWindowEvent(WindowEvent::Minimised);
  state.AddWindowEvent(WindowEvent::CloseRequested);
  InputFrame frame = Take(state);
  // Asserted before the entries are read, because only the first windowEventCount of them belong
  // to this frame.
  ASSERT_EQ(frame.windowEventCount, 3);
  EXPECT_EQ(frame.windowEvents[0], WindowEvent::Deactivated);
  EXPECT_EQ(frame.windowEvents[1], WindowEvent::Minimised);
  EXPECT_EQ(frame.windowEvents[2], WindowEvent::CloseRequested);
  EXPECT_EQ(Take(state).windowEventCount, 0);
}

// 41 events go in and two come out: the 40 repaints merge into one, which keeps its place ahead of
// the activation.
TEST(InputStateTest, RepaintsBetweenTwoFramesCountOnce) {
  InputState state;
  for (int i = 0; i < 40; ++i) state.AddWindowEvent(WindowEvent::Repaint);
  state.AddWindowEvent(WindowEvent::Activated);
  const InputFrame frame = Take(state);
  ASSERT_EQ(frame.windowEventCount, 2);
  EXPECT_EQ(frame.windowEvents[0], WindowEvent::Repaint);
  EXPECT_EQ(frame.windowEvents[1], WindowEvent::Activated);
}

TEST(InputStateTest, EventsBeyondAFramesRoomWaitForTheNextFrame) {
  InputState state;
  // The two kinds alternate so that no event equals its neighbour. Ten pairs and the close request
  // make 21 events, more than one frame holds.
  for (int i = 0; i < 10; ++i) {
    state.AddWindowEvent(WindowEvent::Activated);
    state.AddWindowEvent(WindowEvent::Deactivated);
  }
  state.AddWindowEvent(WindowEvent::CloseRequested);
  EXPECT_EQ(Take(state).windowEventCount, InputFrame::kMaxWindowEvents);
  const InputFrame next = Take(state);
  // The first frame comes back full and this one holds all that remains, with the close request
  // still last, so nothing was dropped or reordered. The sum works only while a frame holds from
  // 11 to 20 events; changing kMaxWindowEvents beyond that needs another number of pairs.
  ASSERT_EQ(next.windowEventCount, 21 - InputFrame::kMaxWindowEvents);
  EXPECT_EQ(next.windowEvents[next.windowEventCount - 1], WindowEvent::CloseRequested);
}

// Counts only up to windowEventCount, as the slots behind it are not part of the frame.
int EndRequests(const InputFrame& frame) {
  return static_cast<int>(std::count(frame.windowEvents, frame.windowEvents + frame.windowEventCount,
                                     WindowEvent::EndRequested));
}

TEST(InputStateTest, ARequestToEndComesFirstInTheNextFrameEvenWhenTheQueueIsFull) {
  InputState state;
  // Queues 80 events, so the end request meets a long backlog. It still has to take the first
  // slot, and the oldest queued event moves to the second.
  for (int i = 0; i < 40; ++i) {
    state.AddWindowEvent(WindowEvent::Activated);
    state.AddWindowEvent(WindowEvent::Deactivated);
  }
  state.RequestEnd();
  state.RequestEnd();  // twice before a frame: one request
  InputFrame frame = Take(state);
  ASSERT_EQ(frame.windowEventCount, InputFrame::kMaxWindowEvents);
  EXPECT_EQ(frame.windowEvents[0], WindowEvent::EndRequested);
  EXPECT_EQ(frame.windowEvents[1], WindowEvent::Activated);
  EXPECT_EQ(EndRequests(frame), 1);
  // The backlog may still deliver events in the second frame, but the request must not come again.
  EXPECT_EQ(EndRequests(Take(state)), 0);

  state.RequestEnd();
  state.Reset();  // a reopened window does not drop it
  EXPECT_EQ(EndRequests(Take(state)), 1);
}

TEST(KeyMapTest, GameKeysByTheirDesktopSymbols) {
  struct Case {
    unsigned keyval;
    // Empty for a symbol the game does not use.
    std::optional<Key> key;
  };
  const Case cases[] = {
      {GDK_KEY_F2, Key::F2},
      {GDK_KEY_m, Key::M},
      {GDK_KEY_M, Key::M},  // Shift or Caps Lock
      {GDK_KEY_n, Key::N},
      {GDK_KEY_N, Key::N},
      {GDK_KEY_Escape, Key::Escape},
      {GDK_KEY_KP_Add, Key::KeypadPlus},
      {GDK_KEY_KP_Subtract, Key::KeypadMinus},
      {GDK_KEY_plus, std::nullopt},   // the main keyboard's plus is not the keypad's
      {GDK_KEY_minus, std::nullopt},
      {GDK_KEY_F1, std::nullopt},
      {GDK_KEY_a, std::nullopt},
      {GDK_KEY_Up, Key::Up},
      {GDK_KEY_KP_Down, Key::Down},  // the keypad's arrows without Num Lock
      {GDK_KEY_Left, Key::Left},
      {GDK_KEY_KP_Right, Key::Right},
      {GDK_KEY_Tab, Key::Next},
      {GDK_KEY_ISO_Left_Tab, Key::Previous},  // Shift+Tab
      {GDK_KEY_Return, Key::Activate},
      {GDK_KEY_KP_Enter, Key::Activate},
      {GDK_KEY_space, Key::Activate},
      {GDK_KEY_Pause, Key::Pause},
      {GDK_KEY_KP_8, std::nullopt},  // with Num Lock the keypad types digits
  };
  // An expectation, so a run lists each wrong symbol with its number instead of stopping at the
  // first.
  for (const Case& c : cases) EXPECT_EQ(KeyForKeyval(c.keyval), c.key) << "keyval " << c.keyval;
}

}  // namespace
}  // namespace orl::platform::desktop
