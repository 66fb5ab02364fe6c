// The settings screen: clicking a row changes a pending value; nothing takes
// effect before apply.
#include "display/AssetNumbers.h"
#include "display/WindowSizes.h"
#include "persist/Languages.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "screens/SettingsApply.h"
#include "screens/SettingsSlots.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

constexpr int kRows = kSettingsRows;
constexpr int kSlots = kSettingsSlots;
constexpr std::int64_t kScreenModes = 3;

void DrawSettings(Game& game) {
  DrawTitleBackdrop(game);
  DrawPanel(game, game.menus.Settings.Panel, SpriteSettingsPanel);
  DrawSlots(game, game.menus.Settings.SettingsButtons, kRows);
}

void StepSettings(Game& game) {
  SettingsScreenState& settings = game.menus.Settings;
  if (SlidePanel(settings.Panel, settings.SettingsButtons, kRows)) EnterMainMenu(game);
}

// Lights the row under the mouse.
void LightRow(Game& game, PanelState& panel, std::int64_t row) {
  if (panel.CurrentButton == row) return;
  panel.CurrentButton = row;
  HighlightSettings(game, row);
}

// Clears the choice; the rows are redrawn only when one of them (up to
// lastLitRow) was lit.
void ClearChoice(Game& game, PanelState& panel, std::int64_t lastLitRow) {
  const bool rowLit = panel.CurrentButton >= LanguageRow && panel.CurrentButton <= lastLitRow;
  panel.CurrentButton = NoSlot;
  if (rowLit) HighlightSettings(game, NoSlot);
}

// The window size row only reacts in windowed mode; apply and cancel are
// chosen without lighting anything.
void HoverSettings(Game& game) {
  SettingsScreenState& settings = game.menus.Settings;
  PanelState& panel = settings.Panel;
  if (!AtRest(panel)) return;
  const std::int64_t slot =
      SlotUnder(settings.SettingsButtons, kSlots, MouseX(game), MouseY(game));
  switch (slot) {
    case LanguageRow:
    case MusicRow:
    case SoundsRow:
    case ScreenRow:
      LightRow(game, panel, slot);
      break;
    case SizeRow:
      if (settings.PendingScreen == 1)
        LightRow(game, panel, slot);
      else
        ClearChoice(game, panel, ScreenRow);
      break;
    case ApplyArea:
    case CancelArea:
      panel.CurrentButton = slot;
      break;
    default:
      ClearChoice(game, panel, SizeRow);
      break;
  }
}

void NextLanguage(Game& game) {
  SettingsScreenState& settings = game.menus.Settings;
  const auto& list = game.languages.LanguageList;
  if (list.empty()) return;
  settings.LanguagePosition = (settings.LanguagePosition + 1) % static_cast<std::int64_t>(list.size());
  settings.PendingLanguage = list[static_cast<std::size_t>(settings.LanguagePosition)].Id;
}

void ClickSettings(Game& game) {
  SettingsScreenState& settings = game.menus.Settings;
  PanelState& panel = settings.Panel;
  if (!AtRest(panel)) return;
  switch (panel.CurrentButton) {
    case LanguageRow:
      NextLanguage(game);
      break;
    case MusicRow:
      settings.PendingMusic = 1 - settings.PendingMusic;
      break;
    case SoundsRow:
      settings.PendingSounds = 1 - settings.PendingSounds;
      break;
    case ScreenRow:
      settings.PendingScreen = (settings.PendingScreen + 1) % kScreenModes;
      break;
    case SizeRow:  // only sizes that fit the desktop are offered
      settings.PendingResolution = NextFittingResolution(game, settings.PendingResolution);
      break;
    case ApplyArea:
      ApplySettings(game);
      return;
    case CancelArea:
      panel.CurrentButton = NoSlot;
      StartSlideOut(panel);
      return;
    default:
      return;
  }
  HighlightSettings(game, panel.CurrentButton);
}

// Leaves without applying anything.
void EscapeSettings(Game& game) {
  PanelState& panel = game.menus.Settings.Panel;
  if (!AtRest(panel)) return;
  panel.CurrentButton = NoSlot;
  StartSlideOut(panel);
}

// The five rows (the window size row lights only in windowed mode), then
// apply and cancel.
void TargetsSettings(Game& game, FocusTargets& table) {
  const SettingsScreenState& settings = game.menus.Settings;
  AddFocusSlots(table, settings.SettingsButtons, LanguageRow, ScreenRow, true);
  AddFocusSlots(table, settings.SettingsButtons, SizeRow, SizeRow, settings.PendingScreen == 1);
  AddFocusSlots(table, settings.SettingsButtons, ApplyArea, CancelArea, false);
  table.first = LanguageRow;
  table.ready = AtRest(settings.Panel);
}

}  // namespace

void OpenSettings(Game& game) {
  SettingsScreenState& settings = game.menus.Settings;
  const SettingsRecord& current = game.settings;
  settings.Panel.CurrentButton = NoSlot;
  settings.LanguagePosition = LanguageIndex(game.languages, current.Language);
  settings.PendingLanguage = current.Language;
  settings.PendingMusic = current.Music;
  settings.PendingSounds = current.Sounds;
  settings.PendingScreen = current.GameScreen;
  // The size the window has, which may be smaller than the stored one.
  settings.PendingResolution = FittingResolution(game, current.Resolution);
  HighlightSettings(game, NoSlot);
  StartSlideIn(settings.Panel);
  game.shell.ScreenState = Settings;
}

const ScreenHandlers kSettingsScreen{DrawSettings,  StepSettings,   HoverSettings,
                                     ClickSettings, EscapeSettings, TargetsSettings};

}  // namespace orl
