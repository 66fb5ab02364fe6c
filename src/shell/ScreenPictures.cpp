/*
 * Keeps the large pictures in step with the current screen and the one it is heading for. A fixed
 * table says what each screen shows; once per frame FollowScreenPictures compares screen and
 * heading with those it last handled, and prepares or rests pictures only when one of them
 * changed.
 */
#include "shell/ScreenPictures.h"

#include <algorithm>
#include <initializer_list>

#include "display/AssetNumbers.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"
#include "shell/ScreenState.h"

namespace orl {

namespace {

// Rows are found by position, so they must stay in ScreenState order. The lists do not own their
// numbers, but the table is static, so spans into it stay valid.
struct ScreenPictures {
  std::int64_t screen;
  std::initializer_list<int> shown;
};

// Indexed by ScreenState. The board's screens show the backdrop under
// their panels; the menus show the title picture and the logo.
constexpr ScreenPictures kShown[kScreenStateCount] = {
    {Splash, {SpriteSplash}},
    {TitleIntro, {SpriteTitle, SpriteLogo, SpriteMainMenuPanel}},
    {MainMenu, {SpriteTitle, SpriteLogo, SpriteMainMenuPanel}},
    {LevelSelect, {SpriteTitle, SpriteLogo, SpriteLevelSelectPanel}},
    {QuickGame, {SpriteTitle, SpriteLogo, SpriteQuickGamePanel}},
    {Help, {SpriteTitle, SpriteLogo, SpriteHelpPanel}},
    {Credits, {SpriteTitle, SpriteLogo, SpriteCreditsPanel}},
    {Settings, {SpriteTitle, SpriteLogo, SpriteSettingsPanel}},
    {QuitConfirm, {SpriteTitle, SpriteLogo, SpriteQuitPanel}},
    {GetReady, {SpriteBackground, SpriteGetReadyPanel}},
    {Playing, {SpriteBackground}},
    {InGameMenu, {SpriteBackground, SpriteInGameMenuPanel}},
    {InGameQuitConfirm, {SpriteBackground, SpriteQuitPanel}},
    {LevelFinished, {SpriteBackground, SpriteFinishedPanel}},
    {QuickGameFinished, {SpriteBackground, SpriteQuickFinishedPanel}},
    {GameComplete, {SpriteBackground, SpriteGameCompletePanel}},
};

// A picture added to the table above must be added here too, or it is neither prepared nor rested.
constexpr int kKept[] = {
    SpriteSplash,          SpriteTitle,          SpriteLogo,
    SpriteBackground,      SpriteMainMenuPanel,  SpriteLevelSelectPanel,
    SpriteQuickGamePanel,  SpriteHelpPanel,      SpriteCreditsPanel,
    SpriteSettingsPanel,   SpriteQuitPanel,      SpriteGetReadyPanel,
    SpriteInGameMenuPanel, SpriteFinishedPanel,  SpriteQuickFinishedPanel,
    SpriteGameCompletePanel};

bool Among(std::span<const int> pictures, int sprite) {
  return std::find(pictures.begin(), pictures.end(), sprite) != pictures.end();
}

std::int64_t HeadingOf(const Game& game) {
  const ScreenHandlers& handlers = HandlersFor(game.shell.ScreenState);
  return handlers.Heading != nullptr ? handlers.Heading(game) : -1;
}

}  // namespace

// A heading of -1 lands here as well and yields no pictures.
std::span<const int> PicturesShownBy(std::int64_t screenState) {
  if (screenState < 0 || screenState >= kScreenStateCount) return {};
  const std::initializer_list<int>& shown = kShown[screenState].shown;
  return {shown.begin(), shown.size()};
}

std::span<const int> KeptPictures() { return kKept; }

void FollowScreenPictures(Game& game) {
  ShellState& shell = game.shell;
  const std::int64_t heading = HeadingOf(game);
  // Both start at -1, so the first call always goes on and rests what the first screen does not
  // show.
  if (shell.ScreenState == shell.PicturesScreen && heading == shell.PicturesAhead) return;
  const std::span<const int> shown = PicturesShownBy(shell.ScreenState);
  const std::span<const int> ahead = PicturesShownBy(heading);
  platform::Sprites& sprites = game.sprites();
  for (int sprite : KeptPictures()) {
    if (Among(shown, sprite) || Among(ahead, sprite)) {
      sprites.Prepare(sprite);
    } else if (shell.ScreenState != shell.PicturesScreen) {
      // A new heading alone rests nothing. Going from MainMenu to Settings, the settings panel is
      // prepared while the menu still shows, and the menu panel rests once the screen has changed;
      // the title and logo stay throughout.
      sprites.Rest(sprite);
    }
  }
  shell.PicturesScreen = shell.ScreenState;
  shell.PicturesAhead = heading;
}

}  // namespace orl
