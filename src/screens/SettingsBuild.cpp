// The settings panel and its row sprites: one row picture per value a row
// can show, in a normal, a hover and (window size) a faded version.
#include <algorithm>
#include <array>
#include <string>

#include "display/AssetNumbers.h"
#include "display/Screen.h"
#include "display/WindowSizes.h"
#include "display/Text.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "screens/SettingsSlots.h"
#include "screens/UpperCase.h"
#include "shell/Game.h"

namespace orl {

namespace {

// Size of the panel picture in design units. The row tops and the apply and cancel boxes are
// measured in it and scaled to the zoomed panel.
constexpr PanelSize kDesign{1262, 1120};
constexpr std::int64_t kTitleLine = 115;
constexpr int kTitleFont = 5;
constexpr int kRowFont = 4;
constexpr PanelSize kRowDesign{art::kRowWidth, art::kRowHeight};

constexpr int kRows = kSettingsRows;

// Design y of rows 1..5.
constexpr std::array<std::int64_t, kRows + 1> kRowTops = {0, 280, 380, 480, 580, 680};

// One value of a row whose choices are fixed. The texts are held as language keys and looked up at
// each build, so a rebuild picks up a new language.
struct FixedRow {
  int normalSprite;  // the hover sprite follows it
  const char* labelKey;
  const char* valueKey;
};

// Sprite numbers go up in twos because each entry also takes the number after its own: 78 and 79
// are music on, normal and lit, 80 and 81 music off. The constants below repeat these numbers and
// must change along with them.
constexpr std::array<FixedRow, 7> kFixedRows = {{
    {78, "tSettingsMUSIC", "tSettingsON"},
    {80, "tSettingsMUSIC", "tSettingsOFF"},
    {82, "tSettingsSOUNDFX", "tSettingsON"},
    {84, "tSettingsSOUNDFX", "tSettingsOFF"},
    {86, "tSettingsSCREENMODE", "tSettingsWINDOWED"},
    {88, "tSettingsSCREENMODE", "tSettingsFULLSCREEN"},
    {90, "tSettingsSCREENMODE", "tSettingsBORDERLESS"},
}};

constexpr int kMusicOn = 78, kMusicOff = 80, kSoundsOn = 82, kSoundsOff = 84;
// Screen mode row by GameScreen 0 full screen, 1 windowed, 2 borderless.
constexpr std::array<int, 3> kScreenModeRows = {88, 86, 90};

// A row picture shown across a panel panelWidth wide, in its own proportions.
PanelSize RowShownSize(std::int64_t panelWidth) {
  // Multiplied before dividing, as whole-number division of the two design sizes first would lose
  // the proportion.
  return {panelWidth, panelWidth * kRowDesign.height / kRowDesign.width};
}

// Label on the left, value right-aligned, both in one colour and both on
// the row's slot; the row is zoomed to the panel's width.
void DrawRow(Game& game, int sprite, const std::string& label, const std::string& value,
             platform::Colour colour, std::int64_t panelWidth) {
  platform::Canvas& canvas = game.canvas();
  // When the sprite cannot be drawn on, the text is left out but the row still gets its size.
  if (canvas.StartDrawingSprite(sprite)) {
    canvas.UseBlendedTextMode();
    canvas.SelectFont(kRowFont);
    // Label and value keep one line, lowered for the marks of either.
    const auto drop = [&game](const std::string& text) {
      return DropOntoFace(game, text, art::kRowLabelTop, art::kRowFaceTop, art::kRowFaceBottom);
    };
    // The larger drop counts for both texts: with drops of 0 and 6, label and value both move down
    // 6 and stay level.
    const std::int64_t top = art::kRowLabelTop + std::max(drop(label), drop(value));
    canvas.DrawText(art::kRowLabelLeft, top, label, colour);
    // The width is measured in the font selected above, so the selection has to come first.
    canvas.DrawText(art::kRowValueRight - canvas.TextWidth(value), top, value, colour);
    canvas.StopDrawing();
  }
  const PanelSize shown = RowShownSize(panelWidth);
  game.sprites().Zoom(sprite, shown.width, shown.height);
}

// Can be run again at any time: each numbered sprite is first overwritten with the blank template,
// which removes the old text before the new one is drawn.
void BuildFixedRows(Game& game, std::int64_t panelWidth) {
  for (const FixedRow& row : kFixedRows) {
    const std::string label = game.languages.Text(row.labelKey);
    const std::string value = game.languages.Text(row.valueKey);
    for (int lit = 0; lit <= 1; ++lit) {
      game.sprites().Copy(SpriteSettingsTemplate, row.normalSprite + lit);
      DrawRow(game, row.normalSprite + lit, label, value, lit ? HighlightColour : LabelColour,
              panelWidth);
    }
  }
}

// A new row sprite replacing the one held in field; kept when the copy fails.
void RenewRowSprite(Game& game, std::int64_t& field, const std::string& label,
                    const std::string& value, platform::Colour colour, std::int64_t panelWidth) {
  // The copy is made before the old sprite is freed, so a failure leaves the row with a usable
  // picture. A field of 0 holds no sprite yet and frees nothing.
  const int sprite = game.sprites().CopyNew(SpriteSettingsTemplate);
  if (sprite < 0) return;
  if (field > 0) game.sprites().Free(static_cast<int>(field));
  field = sprite;
  DrawRow(game, sprite, label, value, colour, panelWidth);
}

// The index of a row is the resolution number itself, which is how HighlightSettings finds the row
// for the pending size. The texts are worked out once and shared by the normal, hover and faded
// passes.
void BuildResolutionRows(Game& game, std::int64_t panelWidth) {
  auto& rows = game.menus.Settings.ResolutionRows;
  const std::string label = game.languages.Text("tSettingsRESOLUTION");
  // A size too large for the desktop shows what it would open at.
  std::array<std::string, kResolutionCount> sizes;
  for (std::size_t i = 0; i < rows.size(); ++i)
    sizes[i] = WindowSizeText(game, static_cast<std::int64_t>(i));
  for (std::size_t i = 0; i < rows.size(); ++i)
    RenewRowSprite(game, rows[i].NormalSprite, label, sizes[i], LabelColour, panelWidth);
  for (std::size_t i = 0; i < rows.size(); ++i)
    RenewRowSprite(game, rows[i].HoverSprite, label, sizes[i], HighlightColour, panelWidth);
  for (std::size_t i = 0; i < rows.size(); ++i)
    RenewRowSprite(game, rows[i].FadedSprite, label, sizes[i], DisabledColour, panelWidth);
}

// Unlike the window sizes, the language rows are thrown away and made afresh, because their number
// follows the language list. The old sprites must be freed before the list is cleared, as it holds
// their only numbers here.
void BuildLanguageRows(Game& game, std::int64_t panelWidth) {
  auto& buttons = game.menus.Settings.LanguageButtons;
  const auto& languages = game.languages.LanguageList;
  for (const LanguageButton& button : buttons) {
    if (button.NormalSprite > 0) game.sprites().Free(static_cast<int>(button.NormalSprite));
    if (button.HoverSprite > 0) game.sprites().Free(static_cast<int>(button.HoverSprite));
  }
  buttons.clear();
  const std::string label = game.languages.Text("tSettingsLANGUAGE");
  for (const LanguageListEntry& language : languages) {
    const int sprite = game.sprites().CopyNew(SpriteSettingsTemplate);
    if (sprite < 0) continue;
    // The 0 means no hover picture yet. It stays 0 if the copy in the second pass fails, and
    // HighlightSettings then keeps showing the normal one.
    buttons.push_back({sprite, 0});
    // Each name is capitalised by the rules of its own language, not the current one: with an id
    // of tr, a small i becomes a dotted capital I.
    DrawRow(game, sprite, label, UpperCase(language.DisplayName, language.Id), LabelColour,
            panelWidth);
  }
  for (std::size_t i = 0; i < buttons.size() && i < languages.size(); ++i) {
    const int sprite = game.sprites().CopyNew(SpriteSettingsTemplate);
    if (sprite < 0) continue;
    buttons[i].HoverSprite = sprite;
    DrawRow(game, sprite, label, UpperCase(languages[i].DisplayName, languages[i].Id),
            HighlightColour, panelWidth);
  }
}

// Puts the panel below the screen but works out the hit rectangles for its rest position, since
// hovering and clicking are ignored while it slides.
void PlaceSettings(Game& game, PanelSize zoomed) {
  SettingsScreenState& settings = game.menus.Settings;
  PanelState& panel = settings.Panel;
  auto& slots = settings.SettingsButtons;
  PlacePanelBelowScreen(game, panel, zoomed.width);
  panel.SlideStep = SlideStepNearBottom(zoomed.height);
  // Each row reacts on its whole slot.
  const std::int64_t rest = RestTop(game.layout.ScreenHeight, panel.SlideStep);
  for (int i = 1; i <= kRows; ++i) {
    const std::int64_t top =
        rest + RowOffset(zoomed.height, kRowTops[static_cast<std::size_t>(i)], kDesign.height);
    // The box is measured within the row picture, so the row's own shown and design sizes are
    // used, not the panel's.
    SetDrawnRect(slots[i], panel.X, top, RowShownSize(zoomed.width), kRowDesign, art::kRowSlot);
  }
  // Apply and cancel are parts of the panel picture, so these two scale with the whole panel.
  SetDrawnRect(slots[ApplyArea], panel.X, rest, zoomed, kDesign, art::kSettingsApply);
  SetDrawnRect(slots[CancelArea], panel.X, rest, zoomed, kDesign, art::kSettingsCancel);
}

// Until the screen opens the rows show stand-ins.
void SetProvisionalRows(Game& game, PanelSize zoomed) {
  // HighlightSettings replaces these pictures when the screen opens. With no language rows the
  // language slot keeps the sprite it had.
  SettingsScreenState& settings = game.menus.Settings;
  auto& slots = settings.SettingsButtons;
  if (!settings.LanguageButtons.empty())
    slots[LanguageRow].Sprite = settings.LanguageButtons.front().NormalSprite;
  slots[MusicRow].Sprite = kMusicOn;
  slots[SoundsRow].Sprite = kSoundsOn;
  slots[ScreenRow].Sprite = kScreenModeRows[1];
  slots[SizeRow].Sprite = settings.ResolutionRows.front().HoverSprite;
  for (int i = 1; i <= kRows; ++i) {
    // The row pictures are placed from where the panel is now, unlike the hit rectangles, so that
    // they line up with it when the slide begins.
    slots[i].X = settings.Panel.X;
    slots[i].Y = settings.Panel.Y +
                 RowOffset(zoomed.height, kRowTops[static_cast<std::size_t>(i)], kDesign.height);
  }
}

}  // namespace

// Builds the panel first and the rows after it, because the rows are zoomed to the panel's final
// width. Mode 1 also places the panel and sets its rectangles; with mode 0 these stay as they are.
void BuildSettings(Game& game, int mode) {
  platform::Canvas& canvas = game.canvas();
  platform::Sprites& sprites = game.sprites();
  // Sized from the panel's height; the width keeps the picture's proportions.
  const PanelSize picture = PictureSize(game, SpriteSettingsBase);
  PanelSize zoomed;
  // Dividing first drops the last two digits of the height: 1080 gives 10 * 65 = 650, and 768
  // gives 7 * 65 = 455.
  zoomed.height = (game.layout.ScreenHeight / 100) * 65;
  // At height 650 a picture of 1262 by 1120 becomes 650 * 1262 / 1120 = 732 wide. A picture
  // without height gives width 0 instead of a division by zero.
  zoomed.width = picture.height == 0 ? 0 : zoomed.height * picture.width / picture.height;
  zoomed = FitScreenWidth(zoomed, game.layout.ScreenWidth);

  // A panel that cannot be drawn on keeps its size, place and rectangles.
  if (StartPanelCopy(game, SpriteSettingsPanel, SpriteSettingsBase)) {
    DrawPanelTitle(game, kTitleFont, sprites.PixelWidth(SpriteSettingsPanel), {kTitleLine},
                   game.languages.Text("tSettingsTITLE"));
    canvas.StopDrawing();
    sprites.Zoom(SpriteSettingsPanel, zoomed.width, zoomed.height);
    if (mode == 1) PlaceSettings(game, zoomed);
  } else {
    // The rows then take the width the existing panel is shown at.
    zoomed = {sprites.Width(SpriteSettingsPanel), sprites.Height(SpriteSettingsPanel)};
  }
  BuildFixedRows(game, zoomed.width);
  BuildResolutionRows(game, zoomed.width);
  BuildLanguageRows(game, zoomed.width);
  // Comes last because it takes sprite numbers from the language and resolution rows just built.
  SetProvisionalRows(game, zoomed);
}

// First gives each row the normal picture of its pending value, then swaps in the lit one for row
// k. That makes a call with NoSlot clear the lighting. The faded size row is set last, so it wins
// over a hover.
void HighlightSettings(Game& game, std::int64_t k) {
  SettingsScreenState& settings = game.menus.Settings;
  auto& slots = settings.SettingsButtons;
  const auto position = static_cast<std::size_t>(settings.LanguagePosition);
  // A position outside the button list leaves the language row's picture unchanged.
  const bool languageKnown =
      settings.LanguagePosition >= 0 && position < settings.LanguageButtons.size();
  // A mode out of range is shown as 0, full screen; a size out of range below falls back to entry
  // 1.
  const std::size_t screen = settings.PendingScreen >= 0 && settings.PendingScreen <= 2
                                 ? static_cast<std::size_t>(settings.PendingScreen)
                                 : 0;
  const std::size_t size = settings.PendingResolution >= 0 &&
                                   settings.PendingResolution < static_cast<std::int64_t>(kResolutionCount)
                               ? static_cast<std::size_t>(settings.PendingResolution)
                               : 1;
  const ResolutionRow& sizeRow = settings.ResolutionRows[size];

  if (languageKnown) slots[LanguageRow].Sprite = settings.LanguageButtons[position].NormalSprite;
  slots[MusicRow].Sprite = settings.PendingMusic == 1 ? kMusicOn : kMusicOff;
  slots[SoundsRow].Sprite = settings.PendingSounds == 1 ? kSoundsOn : kSoundsOff;
  slots[ScreenRow].Sprite = kScreenModeRows[screen];
  slots[SizeRow].Sprite = sizeRow.NormalSprite;

  switch (k) {
    case LanguageRow:
      if (languageKnown && settings.LanguageButtons[position].HoverSprite > 0)
        slots[LanguageRow].Sprite = settings.LanguageButtons[position].HoverSprite;
      break;
    case MusicRow:
    case SoundsRow:
    case ScreenRow:
      // Adding one is only right because the normal sprite was set again just above; music on goes
      // from 78 to 79 on each call and never climbs further.
      ++slots[static_cast<int>(k)].Sprite;  // each hover sprite follows its normal one
      break;
    case SizeRow:
      slots[SizeRow].Sprite = sizeRow.HoverSprite;
      break;
    default:
      break;
  }
  // Outside windowed mode the window size cannot be chosen.
  if (settings.PendingScreen != 1) slots[SizeRow].Sprite = sizeRow.FadedSprite;
}

}  // namespace orl
