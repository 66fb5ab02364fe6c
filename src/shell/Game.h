// All program-wide state of one run, owned by main (or by a test) and passed
// by reference. Nothing of the game lives outside it.
#pragma once

#include "audio/AudioState.h"
#include "display/AssetState.h"
#include "display/Layout.h"
#include "game/Levels.h"
#include "game/PlayState.h"
#include "persist/Languages.h"
#include "persist/SettingsRecord.h"
#include "platform/Platform.h"
#include "screens/MenuState.h"
#include "shell/Log.h"
#include "shell/NavigationState.h"
#include "shell/ShellState.h"

namespace orl {

struct Game {
  explicit Game(platform::Platform& services) : platform(services) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::Platform& platform;
  platform::InputFrame input;  // this frame's input, read once at its start

  ShellState shell;
  Log log;
  SettingsRecord settings;
  Languages languages;
  Layout layout;
  AssetState assets;
  LevelState levels;
  PlayState play;
  MenuState menus;
  AudioState audio;
  NavigationState nav;

  // Shortcuts to the platform's services.
  platform::Display& display() { return platform.display; }
  platform::Sprites& sprites() { return platform.sprites; }
  platform::Images& images() { return platform.images; }
  platform::Canvas& canvas() { return platform.canvas; }
  platform::Fonts& fonts() { return platform.fonts; }
  platform::Sound& sound() { return platform.sound; }
};

// Ends the run through the error exit: the message box has been shown; main
// shuts the platform down and exits with status 0 without saving anything.
struct ErrorExit {};

}  // namespace orl
