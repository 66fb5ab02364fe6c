#include "platform/desktop/Gamepads.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/desktop/InputState.h"

namespace orl::platform::desktop {

namespace {

// The few parts of SDL2's interface the pads need, as its stable binary
// interface has them (SDL.h, SDL_gamecontroller.h, SDL_hints.h).
struct SdlController;
constexpr std::uint32_t kInitGameController = 0x00002000u;
constexpr int kIgnoreEvents = 0;
constexpr char kNoSignalHandlers[] = "SDL_NO_SIGNAL_HANDLERS";

enum Button : int {
  ButtonA = 0,
  ButtonB = 1,
  ButtonBack = 4,
  ButtonStart = 6,
  ButtonUp = 11,
  ButtonDown = 12,
  ButtonLeft = 13,
  ButtonRight = 14,
};
enum Axis : int { AxisLeftX = 0, AxisLeftY = 1 };

// No pad plugged in: the library looks for one ten times a second, which
// costs nothing a resting screen would notice; with a pad, every frame.
constexpr std::int64_t kLookEvery = 6;

// Past half its way the stick counts, below a quarter it lets go.
constexpr int kStickOn = 16384;
constexpr int kStickOff = 8192;

// One direction of the stick with its hysteresis.
bool StickDirection(bool was, int value) {
  return was ? value > kStickOff : value > kStickOn;
}

}  // namespace

struct Gamepads::Library {
  void* handle = nullptr;
  int (*InitSubSystem)(std::uint32_t) = nullptr;
  void (*QuitSubSystem)(std::uint32_t) = nullptr;
  int (*SetHint)(const char*, const char*) = nullptr;
  int (*NumJoysticks)() = nullptr;
  int (*IsGameController)(int) = nullptr;
  std::int32_t (*DeviceInstanceId)(int) = nullptr;
  SdlController* (*Open)(int) = nullptr;
  void (*Close)(SdlController*) = nullptr;
  int (*Attached)(SdlController*) = nullptr;
  void (*Update)() = nullptr;
  std::uint8_t (*GetButton)(SdlController*, int) = nullptr;
  std::int16_t (*GetAxis)(SdlController*, int) = nullptr;
  int (*ControllerEventState)(int) = nullptr;
  int (*JoystickEventState)(int) = nullptr;
  bool started = false;

  template <typename Function>
  bool Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
  }
  bool FindAll() {
    return Find(InitSubSystem, "SDL_InitSubSystem") && Find(QuitSubSystem, "SDL_QuitSubSystem") &&
           Find(SetHint, "SDL_SetHint") && Find(NumJoysticks, "SDL_NumJoysticks") &&
           Find(IsGameController, "SDL_IsGameController") &&
           Find(DeviceInstanceId, "SDL_JoystickGetDeviceInstanceID") &&
           Find(Open, "SDL_GameControllerOpen") && Find(Close, "SDL_GameControllerClose") &&
           Find(Attached, "SDL_GameControllerGetAttached") &&
           Find(Update, "SDL_GameControllerUpdate") &&
           Find(GetButton, "SDL_GameControllerGetButton") &&
           Find(GetAxis, "SDL_GameControllerGetAxis") &&
           Find(ControllerEventState, "SDL_GameControllerEventState") &&
           Find(JoystickEventState, "SDL_JoystickEventState");
  }
};

struct Gamepads::Pad {
  SdlController* controller = nullptr;
  std::int32_t instance = -1;
  PadKeys held;
  StickState stick;
};

PadKeys KeysOfPad(const PadReading& reading, StickState& stick) {
  const int x = reading.stickX;
  const int y = reading.stickY;
  stick.left = StickDirection(stick.left, -x);
  stick.right = StickDirection(stick.right, x);
  stick.up = StickDirection(stick.up, -y);
  stick.down = StickDirection(stick.down, y);
  const bool across = stick.left || stick.right;
  const bool along = stick.up || stick.down;
  const bool mostlyAcross = std::abs(x) >= std::abs(y);

  PadKeys keys;
  auto set = [&keys](Key key, bool on) {
    if (on) keys.set(static_cast<std::size_t>(key));
  };
  set(Key::Activate, reading.a);
  set(Key::Escape, reading.b);
  set(Key::M, reading.back);
  set(Key::Pause, reading.start);
  set(Key::Up, reading.up || (stick.up && (!across || !mostlyAcross)));
  set(Key::Down, reading.down || (stick.down && (!across || !mostlyAcross)));
  set(Key::Left, reading.left || (stick.left && (!along || mostlyAcross)));
  set(Key::Right, reading.right || (stick.right && (!along || mostlyAcross)));
  return keys;
}

Gamepads::Gamepads(std::string library) : libraryName_(std::move(library)) {}

Gamepads::~Gamepads() {
  if (!sdl_) return;
  for (Pad& pad : pads_) sdl_->Close(pad.controller);
  // The library stays loaded: the sound may use it, and its threads may
  // still run.
  if (sdl_->started) sdl_->QuitSubSystem(kInitGameController);
}

bool Gamepads::Available() const { return sdl_ != nullptr && sdl_->started; }

std::size_t Gamepads::Connected() const { return pads_.size(); }

bool Gamepads::Start() {
  sdl_ = std::make_unique<Library>();
  sdl_->handle = dlopen(libraryName_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (sdl_->handle == nullptr || !sdl_->FindAll()) return false;
  // SDL would turn SIGINT and SIGTERM into events nobody reads; the platform
  // handles them itself.
  sdl_->SetHint(kNoSignalHandlers, "1");
  if (sdl_->InitSubSystem(kInitGameController) != 0) return false;
  sdl_->started = true;
  // The pads are read as they are each frame; events would only pile up in
  // a queue that nobody empties.
  sdl_->JoystickEventState(kIgnoreEvents);
  sdl_->ControllerEventState(kIgnoreEvents);
  return true;
}

void Gamepads::LookForPads() {
  const int count = sdl_->NumJoysticks();
  for (int i = 0; i < count; ++i) {
    if (!sdl_->IsGameController(i)) continue;
    const std::int32_t instance = sdl_->DeviceInstanceId(i);
    const bool known = std::any_of(pads_.begin(), pads_.end(),
                                   [instance](const Pad& pad) { return pad.instance == instance; });
    if (known) continue;
    SdlController* controller = sdl_->Open(i);
    if (controller == nullptr) continue;
    Pad pad;
    pad.controller = controller;
    pad.instance = instance;
    pads_.push_back(pad);
  }
}

void Gamepads::Update(InputState& input) {
  sdl_->Update();
  // A pad unplugged goes with its keys: nothing it held is released.
  for (auto it = pads_.begin(); it != pads_.end();) {
    if (sdl_->Attached(it->controller)) {
      ++it;
      continue;
    }
    sdl_->Close(it->controller);
    it = pads_.erase(it);
  }
  LookForPads();

  PadKeys held, released;
  for (Pad& pad : pads_) {
    SdlController* c = pad.controller;
    PadReading reading;
    reading.a = sdl_->GetButton(c, ButtonA) != 0;
    reading.b = sdl_->GetButton(c, ButtonB) != 0;
    reading.back = sdl_->GetButton(c, ButtonBack) != 0;
    reading.start = sdl_->GetButton(c, ButtonStart) != 0;
    reading.up = sdl_->GetButton(c, ButtonUp) != 0;
    reading.down = sdl_->GetButton(c, ButtonDown) != 0;
    reading.left = sdl_->GetButton(c, ButtonLeft) != 0;
    reading.right = sdl_->GetButton(c, ButtonRight) != 0;
    reading.stickX = sdl_->GetAxis(c, AxisLeftX);
    reading.stickY = sdl_->GetAxis(c, AxisLeftY);
    const PadKeys now = KeysOfPad(reading, pad.stick);
    released |= pad.held & ~now;
    pad.held = now;
    held |= now;
  }
  input.SetPadKeys(held, released);
}

void Gamepads::Poll(InputState& input) {
  if (!tried_) {
    tried_ = true;
    if (!Start()) {
      // Nothing of it started: it can go.
      if (sdl_->handle != nullptr) dlclose(sdl_->handle);
      sdl_.reset();
    }
  }
  if (!sdl_) return;
  ++polls_;
  if (pads_.empty() && polls_ % kLookEvery != 1) return;
  Update(input);
}

}  // namespace orl::platform::desktop
