// One frame of the main loop. Its order matters: a screen entered by an
// earlier step runs its own step in the same frame, clicks and keys act on
// the screen as the steps left it.
#include <string>

#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "shell/Game.h"
#include "shell/Navigation.h"
#include "shell/Paths.h"
#include "shell/Run.h"
#include "shell/ScreenHandlers.h"
#include "shell/ScreenPictures.h"

namespace orl {

namespace {

using platform::Key;
using platform::WindowEvent;

bool WindowedOrBorderless(const Game& game) {
  return game.settings.GameScreen == 1 || game.settings.GameScreen == 2;
}

void HandleWindowEvent(Game& game, WindowEvent event) {
  switch (event) {
    case WindowEvent::Repaint:
      game.display().Flip();
      break;
    case WindowEvent::Minimised:
      if (game.settings.GameScreen == 1) PauseMusic(game);
      break;
    case WindowEvent::Restored:
    case WindowEvent::Activated:
      ResumeMusic(game);
      break;
    case WindowEvent::Deactivated:
      if (game.settings.GameScreen != 2) break;
      PauseMusic(game);
      // The first focus loss after a reopen comes from the reopen itself.
      if (game.shell.IgnoreNextDeactivate == 1)
        game.shell.IgnoreNextDeactivate = 0;
      else
        game.display().MinimiseWindow();
      break;
    case WindowEvent::CloseRequested:
    case WindowEvent::EndRequested:
      game.shell.QuitRequested = 1;
      break;
  }
}

// Window events count in windowed and borderless modes only; a request of
// the system to end the program ends it as a close request would, in every
// mode, so that the player's progress is saved.
void HandleWindowEvents(Game& game) {
  const bool windowed = WindowedOrBorderless(game);
  for (std::uint8_t i = 0; i < game.input.windowEventCount; ++i) {
    const WindowEvent event = game.input.windowEvents[i];
    if (windowed || event == WindowEvent::EndRequested) HandleWindowEvent(game, event);
  }
}

// The screen is not ours (the player switched away): hold everything.
void InactiveStep(Game& game) {
  PauseMusic(game);
  game.platform.input.ReleasePointer();
  game.platform.clock.SleepMs(100);
  game.display().Flip();
}

// Per-screen steps run in this fixed order, each when ScreenState holds its
// value at that moment.
constexpr std::int64_t kStepOrder[] = {
    Splash,      TitleIntro,        MainMenu,   LevelSelect,   QuickGame,
    Settings,    Help,              Credits,    QuitConfirm,   InGameQuitConfirm,
    InGameMenu,  GetReady,          LevelFinished, QuickGameFinished, Playing,
    GameComplete};

void RunScreenSteps(Game& game) {
  for (std::int64_t state : kStepOrder) {
    if (game.shell.ScreenState != state) continue;
    const ScreenHandlers& handlers = HandlersFor(state);
    if (handlers.Step != nullptr) handlers.Step(game);
  }
}

void Call(Game& game, void (*ScreenHandlers::*entry)(Game&)) {
  const ScreenHandlers& handlers = HandlersFor(game.shell.ScreenState);
  if (handlers.*entry != nullptr) (handlers.*entry)(game);
}

void LeftButton(Game& game) {
  if (game.input.leftButton) {
    if (game.shell.ClickLatch == 1) {
      game.shell.ClickLatch = 0;
      Call(game, &ScreenHandlers::Click);
    }
  } else {
    game.shell.ClickLatch = 1;
  }
}

void RightButton(Game& game) {
  ShellState& shell = game.shell;
  if (!game.input.rightButton) {
    shell.RightButtonLatch = 1;
    return;
  }
  if (!WindowedOrBorderless(game) || shell.RightButtonLatch != 1) return;
  shell.RightButtonLatch = 0;
  if (shell.PointerReleased == 1) {
    game.platform.input.CapturePointer();
    shell.PointerReleased = 0;
  } else {
    game.platform.input.ReleasePointer();
    shell.PointerReleased = 1;
  }
}

void Screenshot(Game& game) {
  bool saved = false;
  if (game.display().GrabScreen(SpriteScreenshot, 0, 0, game.layout.ScreenWidth,
                                game.layout.ScreenHeight)) {
    const std::string name = "Orlimen " +
                             FormatDateTime(game.platform.clock.Now(), "%dd-%mm-%yyyy %hh-%ii-%ss") +
                             ".bmp";
    saved = game.sprites().SaveBmp(SpriteScreenshot, game.shell.SaveTo + name);
  }
  game.log.LogWrite(LogLine("Saving screenshot:", saved ? "OK" : "FAILED"));
}

void Keys(Game& game) {
  const platform::InputFrame& in = game.input;
  const bool settings = game.shell.ScreenState == Settings;
  if (in.Released(Key::F2)) Screenshot(game);
  if (in.Released(Key::M) && !settings) MusicKey(game);
  if (in.Released(Key::N) && !settings) SoundsKey(game);
  if (in.Released(Key::Escape)) Call(game, &ScreenHandlers::Escape);
  // A gamepad's Start (or the Pause key) opens the in-game menu on the
  // board and resumes from it, as Escape does there.
  const std::int64_t state = game.shell.ScreenState;
  if (in.Released(Key::Pause) && (state == Playing || state == InGameMenu))
    Call(game, &ScreenHandlers::Escape);
  VolumeKeys(game);
}

}  // namespace

void RunFrame(Game& game) {
  game.platform.input.ReadFrame(game.input);
  ++game.shell.FrameNumber;

  HandleWindowEvents(game);

  game.display().Flip();

  if (!game.input.screenActive) {
    InactiveStep(game);
    return;
  }

  FollowScreenPictures(game);
  // Pictures that are narrower than the screen's height leave a band below.
  game.display().Clear(platform::Colour{0, 0, 0, 255});
  Call(game, &ScreenHandlers::Draw);
  if (game.shell.ScreenState >= MainMenu) DrawPointerOrFocus(game);

  RunScreenSteps(game);
  // The keys' and the pad's focus may put the pointer of this frame on what
  // it is on (and press the button) before the screen looks at it.
  Navigate(game);
  Call(game, &ScreenHandlers::Hover);
  LeftButton(game);
  RightButton(game);
  Keys(game);
}

}  // namespace orl
