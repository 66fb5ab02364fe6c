/*
 * Chooses the screen size, opens the screen in the stored mode and reopens it when the mode or
 * resolution changes. The size travels through game.layout: QueryScreenSize or TakeScreenSize
 * writes it and OpenGameScreen reads it, so one of them must run first. GameScreen picks the path:
 * 0 is full screen, 1 a window and 2 a borderless window. game.assets.ScreenOpen holds the outcome
 * of the last attempt.
 */
#include "display/Screen.h"

#include <string>

#include "display/WindowSizes.h"
#include "shell/Fatal.h"
#include "shell/Game.h"

namespace orl {

namespace {

const char* const kModeLabels[] = {"Opening screen (Fullscreen):", "Opening screen (Windowed):",
                                   "Opening screen (Borderless):"};

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// The stored window size, or when it does not fit the desktop the largest
// that does (logged); the stored setting is left as it is.
void TakeWindowSize(Game& game) {
  // References, so the assignments below write straight into the layout.
  std::int64_t& width = game.layout.ScreenWidth;
  std::int64_t& height = game.layout.ScreenHeight;
  std::int64_t storedWidth = 0, storedHeight = 0;
  ResolutionSize(game.settings.Resolution, storedWidth, storedHeight);
  const platform::Size size = WindowSize(game, game.settings.Resolution);
  width = size.width;
  height = size.height;
  if (width != storedWidth || height != storedHeight)
    game.log.LogWrite(LogLine("Window too large (" + SizeText(storedWidth, storedHeight) + "):",
                              SizeText(width, height)));
}

// Only mode 1 uses the stored resolution; full screen and borderless take the whole desktop.
void TakeScreenSize(Game& game) {
  if (game.settings.GameScreen == 1) {
    TakeWindowSize(game);
  } else {
    const platform::Size desktop = game.display().DesktopSize();
    game.layout.ScreenWidth = desktop.width;
    game.layout.ScreenHeight = desktop.height;
  }
}

// The size is logged only after a success.
void LogOpened(Game& game, const char* label, bool ok) {
  game.log.LogWrite(LogLine(label, ok ? "OK" : "FAILED"));
  if (!ok) return;
  game.log.LogWrite(LogLine("Screenwidth:", std::to_string(game.layout.ScreenWidth)));
  game.log.LogWrite(LogLine("Screenheight:", std::to_string(game.layout.ScreenHeight)));
}

}  // namespace

void ResolutionSize(std::int64_t index, std::int64_t& width, std::int64_t& height) {
  // Only an edited preferences file holds another index; read it as the default.
  if (index < 0 || index >= static_cast<std::int64_t>(ResolutionList.size())) index = 1;
  // "1280x720" splits at the x into 1280 and 720. std::stoll throws when a part does not start
  // with a number, so each list entry needs digits on both sides.
  const std::string entry = ResolutionList[static_cast<std::size_t>(index)];
  const std::size_t x = entry.find('x');
  width = std::stoll(entry.substr(0, x));
  height = std::stoll(entry.substr(x + 1));
}

std::string WindowTitle() { return "Orlimen 1.1.0.0 - Drumwell Interactive (https://drumwell.games)"; }

void QueryScreenSize(Game& game) {
  const platform::Size desktop = game.display().DesktopSize();
  game.layout.ScreenWidth = desktop.width;
  game.layout.ScreenHeight = desktop.height;
  game.log.LogWrite(LogLine("ScreenWidth:", std::to_string(desktop.width)));
  game.log.LogWrite(LogLine("ScreenHeight:", std::to_string(desktop.height)));
  // Comes after the logging, so the two lines above report the desktop even when the window is
  // smaller.
  if (game.settings.GameScreen == 1) TakeWindowSize(game);
}

// Returns 1 on success and 0 on failure; a mode other than 0, 1 or 2 opens nothing and returns 0.
std::int64_t OpenGameScreen(Game& game) {
  platform::Display& display = game.display();
  const std::int64_t mode = game.settings.GameScreen;
  const std::int64_t width = game.layout.ScreenWidth;
  const std::int64_t height = game.layout.ScreenHeight;
  std::int64_t result = 0;
  if (mode == 0) {
    result = display.OpenFullScreen(width, height, WindowTitle()) ? 1 : 0;
    LogOpened(game, kModeLabels[0], result != 0);
  } else if (mode == 1 || mode == 2) {
    // The window must exist before a screen can be opened in it. The last argument is true for
    // mode 1 and false for borderless.
    if (!display.OpenWindow(width, height, WindowTitle(), mode == 1)) {
      game.log.LogWrite(LogLine(kModeLabels[mode], "FAILED"));
      game.assets.ScreenOpen = 0;
      return 0;
    }
    result = display.OpenScreenInWindow(width, height) ? 1 : 0;
    LogOpened(game, kModeLabels[mode], result != 0);
  }
  game.assets.ScreenOpen = result;
  return result;
}

std::int64_t ReopenGameScreen(Game& game, std::int64_t pendingScreen,
                              std::int64_t pendingResolution) {
  platform::Display& display = game.display();
  display.CloseScreen();
  // Tests the old mode, so it must come before the new settings are stored: only modes 1 and 2
  // have a window to close.
  if (game.settings.GameScreen > 0) display.CloseWindow();
  game.assets.ScreenOpen = 0;
  game.settings.GameScreen = pendingScreen;
  game.settings.Resolution = pendingResolution;
  // Reads the settings just stored, and OpenGameScreen then reads the size this leaves in the
  // layout.
  TakeScreenSize(game);
  if (!OpenGameScreen(game)) ScreenFailed(game);
  return game.assets.ScreenOpen;
}

void FinishOpening(Game& game) {
  platform::Display& display = game.display();
  display.SetFrameRate(60);
  display.SetSmoothFiltering(true);
  // Full screen mode has no window of its own to show or activate.
  if (game.settings.GameScreen > 0) {
    display.ShowWindow();
    display.ActivateWindow();
  }
}

void ScreenFailed(Game& game) { FatalError(game, "tErrorSCREEN"); }

}  // namespace orl
