// Opening, closing and reopening the game screen in its three modes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orl {

struct Game;

inline constexpr std::array<const char*, 10> ResolutionList = {
    "1024x576",  "1280x720",  "1366x768",  "1600x900",  "1920x1080",
    "2048x1152", "2560x1440", "2880x1620", "3200x1800", "3840x2160"};

// Width and height of a ResolutionList entry; an index outside 0..9 reads as 1.
void ResolutionSize(std::int64_t index, std::int64_t& width, std::int64_t& height);
std::string WindowTitle();

// Start-up: desktop query and its log lines, then the windowed size.
void QueryScreenSize(Game& game);
// Opens the screen for GameScreen with its log lines; the screen-open result.
std::int64_t OpenGameScreen(Game& game);
// Closes, copies the pending mode and size, takes the size and opens again.
std::int64_t ReopenGameScreen(Game& game, std::int64_t pendingScreen,
                              std::int64_t pendingResolution);
// Frame rate, filtering, show and activate the window.
void FinishOpening(Game& game);
// Screen error exit (message box, then ErrorExit).
[[noreturn]] void ScreenFailed(Game& game);

}  // namespace orl
