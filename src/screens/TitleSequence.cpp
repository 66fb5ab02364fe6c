// The studio splash, then the title intro: the big logo stands still, then
// shrinks and rises while the main menu slides up under it.
#include "display/AssetNumbers.h"
#include "display/Metrics.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

constexpr std::int64_t kSplashFrames = 100;     // the splash leaves on the frame after these
constexpr std::int64_t kStillLogoFrames = 100;  // the logo stands still this long
constexpr std::int64_t kSmallLogoPct = 25;
constexpr int kMainMenuSlots = 6;

void DrawSplash(Game& game) { game.display().DisplaySprite(SpriteSplash, 0, 0, false); }

void StepSplash(Game& game) {
  MenuState& menus = game.menus;
  ++menus.TitleFrameCount;
  if (menus.TitleFrameCount <= kSplashFrames) return;
  game.shell.ScreenState = TitleIntro;
  game.sprites().Free(SpriteSplash);
  menus.TitleFrameCount = 0;
}

void DrawTitleIntro(Game& game) {
  DrawTitleBackdrop(game);
  DrawMainMenuPanel(game);
}

// One frame of the logo's shrink, with the main menu sliding up by a step.
void AnimateLogo(Game& game) {
  Layout& layout = game.layout;
  --layout.LogoPct;
  layout.LogoY -= layout.LogoStep;
  ZoomLogo(game, layout.LogoPct);
  layout.LogoX = layout.ScreenWidth / 2 - game.sprites().Width(SpriteLogo) / 2;

  PanelState& panel = game.menus.MainMenu;
  panel.Y -= panel.SlideStep;
  for (int i = 1; i <= kMainMenuSlots; ++i) game.menus.MainMenuButtons[i].Y -= panel.SlideStep;
}

// The main menu is at rest now: its hit rectangles become screen positions.
void FinishIntro(Game& game) {
  MenuState& menus = game.menus;
  MakeMainMenuRectsFinal(game, menus.MainMenu.Y);
  menus.TitleFrameCount = 0;
  menus.MainMenu.SlideCounter = 0;
  game.shell.ScreenState = MainMenu;
}

void StepTitleIntro(Game& game) {
  MenuState& menus = game.menus;
  ++menus.TitleFrameCount;
  if (menus.TitleFrameCount <= kStillLogoFrames) return;
  if (game.layout.LogoPct <= kSmallLogoPct)
    FinishIntro(game);
  else
    AnimateLogo(game);
}

// The splash and the intro always go on to what follows them.
std::int64_t HeadingSplash(const Game&) { return TitleIntro; }
std::int64_t HeadingTitleIntro(const Game&) { return MainMenu; }

}  // namespace

const ScreenHandlers kSplashScreen{DrawSplash, StepSplash, nullptr, nullptr,
                                   nullptr,    nullptr,    HeadingSplash};
const ScreenHandlers kTitleIntroScreen{DrawTitleIntro, StepTitleIntro, nullptr,          nullptr,
                                       nullptr,        nullptr,        HeadingTitleIntro};

}  // namespace orl
