// The program's entry. Besides the game's own "/LOG" switch, three
// environment variables serve developers: ORLIMEN_RECORD=FILE writes every
// frame's input to FILE, ORLIMEN_REPLAY=FILE plays such a file back instead
// of the real input, and ORLIMEN_SEED=N fixes the shuffles, so that a
// recorded run can be replayed exactly.
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/InputRecording.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/EndSignals.h"
#include "platform/soft/SeededRandom.h"
#include "shell/Run.h"

namespace {

// Replays a recording while the desktop's own events are still pumped, so
// the window keeps being served. The player's input is the recording's; a
// request of the system to end the program still counts.
class DesktopReplay final : public orl::platform::Input {
 public:
  DesktopReplay(orl::platform::Input& desktop, const std::string& path)
      : desktop_(desktop), replay_(path) {}
  void ReadFrame(orl::platform::InputFrame& frame) override {
    using orl::platform::WindowEvent;
    orl::platform::InputFrame desktop;
    desktop_.ReadFrame(desktop);
    replay_.ReadFrame(frame);
    for (std::uint8_t i = 0; i < desktop.windowEventCount; ++i)
      if (desktop.windowEvents[i] == WindowEvent::EndRequested)
        frame.AddWindowEvent(WindowEvent::EndRequested);
  }
  void ReleasePointer() override { desktop_.ReleasePointer(); }
  void CapturePointer() override { desktop_.CapturePointer(); }
  void MovePointer(std::int64_t x, std::int64_t y) override { desktop_.MovePointer(x, y); }

 private:
  orl::platform::Input& desktop_;
  orl::platform::ReplayInput replay_;
};

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything else: a signal in the first moments must end the run
  // as it does later, not kill it.
  orl::platform::desktop::HoldEndSignals();
  using namespace orl::platform;
  desktop::DesktopPlatform desktop(argc, argv);
  Platform& real = desktop.platform();

  std::unique_ptr<Input> input;
  if (const char* path = Variable("ORLIMEN_REPLAY"))
    input = std::make_unique<DesktopReplay>(real.input, path);
  else if (const char* path = Variable("ORLIMEN_RECORD"))
    input = std::make_unique<RecordingInput>(real.input, path);
  std::unique_ptr<Random> random;
  if (const char* seed = Variable("ORLIMEN_SEED"))
    random = std::make_unique<soft::SeededRandom>(std::strtoull(seed, nullptr, 10));

  Platform platform{real.system,  real.clock,   random ? *random : real.random,
                    input ? *input : real.input, real.display, real.sprites,
                    real.images,  real.fonts,   real.canvas,
                    real.sound};
  return orl::RunGame(platform);
}
