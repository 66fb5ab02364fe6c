// Leaving a board from the in-game menu: YES abandons it for the main menu,
// NO goes back to the in-game menu. Built with the main quit confirmation.
#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "game/Play.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "screens/QuitAreas.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

// Uses the same panel picture as the main quit confirmation, but over the dimmed board and with a
// panel state of its own.
void DrawInGameQuitConfirm(Game& game) {
  DrawPlayingScreen(game);
  game.display().DisplaySprite(SpriteDim, 0, 0, true);
  DrawPanel(game, game.menus.InGameQuit, SpriteQuitPanel);
}

// ReturnToMenu was set when the slide out began, by a click or by Escape, and decides here where
// the player goes.
void StepInGameQuitConfirm(Game& game) {
  if (!SlidePanel(game.menus.InGameQuit)) return;
  if (game.menus.ReturnToMenu == 1)
    EnterMainMenu(game);  // the abandoned board is not scored
  else
    OpenInGameMenu(game);
}

void HoverInGameQuitConfirm(Game& game) {
  ChooseQuitArea(game, game.menus.InGameQuit, game.menus.InGameQuitAreas);
}

// Back from the game to the menu music.
void SwitchToMenuMusic(Game& game) {
  // With music switched off, nothing is stopped and nothing is started.
  if (game.settings.Music != 1) return;
  const int track = static_cast<int>(game.audio.GameTrack);
  // Only a track that is playing needs stopping; the menu music starts in either case.
  if (game.sound().Status(track, game.audio.MusicChannel) == platform::SoundStatus::Playing)
    StopMusicSound(game, track, game.audio.MusicChannel);
  StartMenuMusic(game);
}

// Acts on the area that hovering put into CurrentButton. A click outside both areas changes
// nothing and the panel stays open.
void ClickInGameQuitConfirm(Game& game) {
  MenuState& menus = game.menus;
  PanelState& panel = menus.InGameQuit;
  if (!AtRest(panel)) return;
  if (panel.CurrentButton == kQuitYes) {
    // Play ends and the music changes at the click itself, while the panel still has to slide out;
    // the main menu follows only after that.
    game.play.PlayEnabled = 0;
    SwitchToMenuMusic(game);
    menus.ReturnToMenu = 1;
    StartSlideOut(panel);
  } else if (panel.CurrentButton == kQuitNo) {
    menus.ReturnToMenu = 0;
    StartSlideOut(panel);
  }
}

// Escape counts as NO and leads back to the in-game menu, with the board and its music untouched.
void EscapeInGameQuitConfirm(Game& game) {
  if (!AtRest(game.menus.InGameQuit)) return;
  game.menus.ReturnToMenu = 0;
  StartSlideOut(game.menus.InGameQuit);
}

void TargetsInGameQuitConfirm(Game& game, FocusTargets& table) {
  TargetsQuitAreas(table, game.menus.InGameQuit, game.menus.InGameQuitAreas);
}

}  // namespace

void OpenInGameQuitConfirm(Game& game) {
  // Forgets the previous answer, so that a click made before the pointer has chosen an area cannot
  // repeat it.
  game.menus.InGameQuit.CurrentButton = 0;
  StartSlideIn(game.menus.InGameQuit);
  game.shell.ScreenState = InGameQuitConfirm;
}

const ScreenHandlers kInGameQuitConfirmScreen{DrawInGameQuitConfirm,   StepInGameQuitConfirm,
                                              HoverInGameQuitConfirm,  ClickInGameQuitConfirm,
                                              EscapeInGameQuitConfirm, TargetsInGameQuitConfirm};

}  // namespace orl
