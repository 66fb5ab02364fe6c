// Gamepads without hardware: SDL2's virtual joystick, made in the very
// library the game loads, goes through connect, move, activate, unplug and
// plug again; and the game without the library.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/desktop/Gamepads.h"
#include "platform/desktop/InputState.h"
#include "platform/desktop/SdlSound.h"
#include "support/OggEncoder.h"

namespace orl::platform::desktop {
namespace {

// The buttons and axes of SDL2's game-controller layer, which a virtual
// game controller maps one to one.
constexpr int kA = 0, kB = 1, kBack = 4, kStart = 6, kUp = 11, kDown = 12, kLeft = 13;
constexpr int kLeftX = 0, kLeftY = 1;

// A pad that is not there: SDL2's virtual joysticks, through the library
// the game loads (the same one, loaded once in the process).
class VirtualPad {
 public:
  VirtualPad() {
    handle_ = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) return;
    ok_ = Find(attach_, "SDL_JoystickAttachVirtual") && Find(detach_, "SDL_JoystickDetachVirtual") &&
          Find(open_, "SDL_JoystickOpen") && Find(close_, "SDL_JoystickClose") &&
          Find(button_, "SDL_JoystickSetVirtualButton") && Find(axis_, "SDL_JoystickSetVirtualAxis") &&
          Find(instance_, "SDL_JoystickInstanceID") && Find(count_, "SDL_NumJoysticks") &&
          Find(deviceInstance_, "SDL_JoystickGetDeviceInstanceID");
  }
  ~VirtualPad() {
    Unplug();
    if (handle_ != nullptr) dlclose(handle_);
  }
  bool ok() const { return ok_; }

  // A game controller with the left stick's axes and every button up to
  // the D-pad.
  bool Plug() {
    const int index = attach_(kGameControllerType, 6, 15, 0);
    if (index < 0) return false;
    joystick_ = open_(index);
    if (joystick_ == nullptr) return false;
    id_ = instance_(joystick_);
    return true;
  }
  void Unplug() {
    if (joystick_ == nullptr) return;
    for (int i = 0; i < count_(); ++i)
      if (deviceInstance_(i) == id_) detach_(i);
    close_(joystick_);
    joystick_ = nullptr;
  }
  void Button(int button, bool down) { button_(joystick_, button, down ? 1 : 0); }
  void Axis(int axis, std::int16_t value) { axis_(joystick_, axis, value); }

 private:
  static constexpr int kGameControllerType = 1;
  template <typename F>
  bool Find(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(handle_, name));
    return f != nullptr;
  }
  void* handle_ = nullptr;
  bool ok_ = false;
  void* joystick_ = nullptr;
  std::int32_t id_ = -1;
  int (*attach_)(int, int, int, int) = nullptr;
  int (*detach_)(int) = nullptr;
  void* (*open_)(int) = nullptr;
  void (*close_)(void*) = nullptr;
  int (*button_)(void*, int, std::uint8_t) = nullptr;
  int (*axis_)(void*, int, std::int16_t) = nullptr;
  std::int32_t (*instance_)(void*) = nullptr;
  int (*count_)() = nullptr;
  std::int32_t (*deviceInstance_)(int) = nullptr;
};

class GamepadTest : public ::testing::Test {
 protected:
  // A frame as the game reads it: the pads looked at, then the input taken.
  InputFrame Frame() {
    pads.Poll(input);
    InputFrame frame;
    input.TakeFrame(frame);
    return frame;
  }
  // Frames until the pads count `count` (a pad is looked for ten times a
  // second while there is none).
  bool FramesUntilConnected(std::size_t count) {
    for (int i = 0; i < 12; ++i) {
      Frame();
      if (pads.Connected() == count) return true;
    }
    return false;
  }

  InputState input;
  Gamepads pads;
};

TEST_F(GamepadTest, APadIsPluggedInUsedUnpluggedAndPluggedInAgain) {
  Frame();
  if (!pads.Available()) GTEST_SKIP() << "SDL2's game-controller layer is not on this machine";
  VirtualPad pad;
  ASSERT_TRUE(pad.ok());
  EXPECT_EQ(pads.Connected(), 0u);

  ASSERT_TRUE(pad.Plug());
  ASSERT_TRUE(FramesUntilConnected(1)) << "the pad plugged in was not found";

  // The D-pad is held like an arrow key and released once.
  pad.Button(kDown, true);
  EXPECT_TRUE(Frame().Held(Key::Down));
  EXPECT_TRUE(Frame().Held(Key::Down));
  pad.Button(kDown, false);
  InputFrame frame = Frame();
  EXPECT_FALSE(frame.Held(Key::Down));
  EXPECT_TRUE(frame.Released(Key::Down));
  EXPECT_FALSE(Frame().Released(Key::Down));

  // The stick past half its way is a direction until it is back below a
  // quarter.
  pad.Axis(kLeftX, -30000);
  EXPECT_TRUE(Frame().Held(Key::Left));
  pad.Axis(kLeftX, -12000);
  EXPECT_TRUE(Frame().Held(Key::Left));
  pad.Axis(kLeftX, 0);
  frame = Frame();
  EXPECT_FALSE(frame.Held(Key::Left));
  EXPECT_TRUE(frame.Released(Key::Left));

  // A activates, B is Escape, Start pauses, Back is the music key.
  const struct {
    int button;
    Key key;
  } kButtons[] = {{kA, Key::Activate}, {kB, Key::Escape}, {kStart, Key::Pause}, {kBack, Key::M}};
  for (const auto& b : kButtons) {
    pad.Button(b.button, true);
    EXPECT_TRUE(Frame().Held(b.key)) << static_cast<int>(b.key);
    pad.Button(b.button, false);
    frame = Frame();
    EXPECT_TRUE(frame.Released(b.key)) << static_cast<int>(b.key);
    EXPECT_EQ(frame.released.count(), 1u);
  }

  // Unplugged while Up is held: the key goes, without a release.
  pad.Button(kUp, true);
  EXPECT_TRUE(Frame().Held(Key::Up));
  pad.Unplug();
  frame = Frame();
  EXPECT_EQ(pads.Connected(), 0u);
  EXPECT_FALSE(frame.Held(Key::Up));
  EXPECT_FALSE(frame.Released(Key::Up));
  EXPECT_TRUE(Frame().held.none());

  // Plugged in again it works at once.
  ASSERT_TRUE(pad.Plug());
  ASSERT_TRUE(FramesUntilConnected(1));
  pad.Button(kLeft, true);
  EXPECT_TRUE(Frame().Held(Key::Left));
  pad.Button(kLeft, false);
  EXPECT_TRUE(Frame().Released(Key::Left));
}

TEST_F(GamepadTest, TheKeyboardAndAPadHoldingOneKeyReleaseItOnceBothLetGo) {
  Frame();
  if (!pads.Available()) GTEST_SKIP() << "SDL2's game-controller layer is not on this machine";
  VirtualPad pad;
  ASSERT_TRUE(pad.ok());
  ASSERT_TRUE(pad.Plug());
  ASSERT_TRUE(FramesUntilConnected(1));
  input.KeyDown(Key::Right);
  pad.Axis(kLeftX, 32767);
  EXPECT_TRUE(Frame().Held(Key::Right));
  pad.Axis(kLeftX, 0);
  InputFrame frame = Frame();
  EXPECT_TRUE(frame.Held(Key::Right));
  EXPECT_FALSE(frame.Released(Key::Right));
  input.KeyUp(Key::Right);
  frame = Frame();
  EXPECT_FALSE(frame.Held(Key::Right));
  EXPECT_TRUE(frame.Released(Key::Right));
}

// Debian's SDL 1.2 is SDL2 underneath: the sound and the pads start and
// stop the same library's parts, each without the other's.
TEST_F(GamepadTest, PadsAndSoundShareTheLibraryAndStopInEitherOrder) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("orlimen-pads-" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  auto sound = std::make_unique<SdlSound>();
  ASSERT_TRUE(sound->Init());
  ASSERT_TRUE(sound->Audible());
  auto playsToItsEnd = [&sound] {
    const std::int64_t channel = sound->Play(1, Sound::kOwnChannel, 100);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sound->Status(1, channel) == SoundStatus::Playing &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return sound->Status(1, channel) == SoundStatus::Stopped;
  };
  ASSERT_TRUE(sound->CreateFromOgg(1, test::EncodeSine(44100, {440, 440}, 2205)));

  auto pads = std::make_unique<Gamepads>();
  pads->Poll(input);
  if (!pads->Available()) GTEST_SKIP() << "SDL2's game-controller layer is not on this machine";
  struct sigaction interrupt {};
  sigaction(SIGINT, nullptr, &interrupt);
  EXPECT_EQ(interrupt.sa_handler, SIG_DFL) << "SDL took over the interrupt signal";
  VirtualPad pad;
  ASSERT_TRUE(pad.ok());
  ASSERT_TRUE(pad.Plug());
  EXPECT_TRUE(playsToItsEnd());

  // The pads stop: the sound plays on.
  pad.Unplug();
  pads.reset();
  EXPECT_TRUE(playsToItsEnd());
  const auto written = std::filesystem::file_size(file);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_GT(std::filesystem::file_size(file), written) << "the device still takes the stream";

  // The pads start again, then the sound stops: the pads work on.
  pads = std::make_unique<Gamepads>();
  ASSERT_TRUE(pad.Plug());
  for (int i = 0; i < 12 && pads->Connected() == 0; ++i) pads->Poll(input);
  ASSERT_EQ(pads->Connected(), 1u);
  sound.reset();
  pad.Button(kA, true);
  pads->Poll(input);
  InputFrame frame;
  input.TakeFrame(frame);
  EXPECT_TRUE(frame.Held(Key::Activate));
  pad.Unplug();
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_AUDIODRIVER");
  std::filesystem::remove(file);
}

TEST(GamepadsWithoutLibrary, TheGameReadsKeysAndMouseAsBefore) {
  Gamepads pads("libOrlimenNoSuchLibrary.so.0");
  InputState input;
  input.KeyDown(Key::Escape);
  input.KeyUp(Key::Escape);
  input.PointerAt(10, 20);
  pads.Poll(input);
  EXPECT_FALSE(pads.Available());
  InputFrame frame;
  input.TakeFrame(frame);
  EXPECT_TRUE(frame.Released(Key::Escape));
  EXPECT_EQ(frame.released.count(), 1u);
  EXPECT_TRUE(frame.held.none());
  EXPECT_EQ(frame.mouseX, 10);
  pads.Poll(input);  // tried once, then left alone
  EXPECT_EQ(pads.Connected(), 0u);
}

TEST(KeysOfPadTest, TheStickCountsPastHalfLetsGoBelowAQuarterAndPointsOneWay) {
  StickState stick;
  PadReading reading;
  auto held = [&](std::int16_t x, std::int16_t y) {
    reading.stickX = x;
    reading.stickY = y;
    return KeysOfPad(reading, stick);
  };
  auto key = [](Key k) { return PadKeys().set(static_cast<std::size_t>(k)); };
  EXPECT_TRUE(held(12000, 0).none());             // not far enough yet
  EXPECT_EQ(held(20000, 0), key(Key::Right));
  EXPECT_EQ(held(12000, 0), key(Key::Right));     // held until below a quarter
  EXPECT_TRUE(held(6000, 0).none());
  EXPECT_EQ(held(-30000, 20000), key(Key::Left));  // only the way pushed further
  EXPECT_EQ(held(-20000, 30000), key(Key::Down));
  EXPECT_TRUE(held(0, 0).none());
  reading.up = true;  // the D-pad
  reading.a = true;
  EXPECT_EQ(held(0, 0), key(Key::Up) | key(Key::Activate));
}

}  // namespace
}  // namespace orl::platform::desktop
