// What every sliding panel shares: building its picture, sizing and placing
// it, its button sprites and hit rectangles, the slide, the highlight and
// the hit test. Used by the menu screens and by the result panels of play.
#pragma once

#include <cstdint>
#include <string>

#include "display/PanelArt.h"
#include "platform/Platform.h"
#include "screens/Panel.h"
#include "shell/FocusTargets.h"

namespace orl {

struct Game;

// Design size of the button picture; labels are centred on half its width.
inline constexpr std::int64_t kButtonDesignWidth = art::kButtonWidth;
inline constexpr std::int64_t kButtonDesignHeight = art::kButtonHeight;
inline constexpr std::int64_t kButtonLabelFont = 0;

struct PanelSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Frees the working copy, copies the base picture into it keeping alpha and
// starts drawing on it in the blended text mode. False when drawing could
// not start (the copy is then left undrawn).
bool StartPanelCopy(Game& game, int working, int base);

// The unzoomed (design) size of a sprite.
PanelSize PictureSize(Game& game, int sprite);

// Panels are sized from the screen's height; on a screen too narrow for
// that (a portrait one) a panel is shown no wider than this, in its own
// proportions.
std::int64_t WidestPanel(std::int64_t screenWidth);
PanelSize FitScreenWidth(PanelSize zoomed, std::int64_t screenWidth);

// Rule M (main menu): the float width from the screen height and the
// picture's proportions, kept in single precision; on a narrow screen the
// widest a panel may be.
float MainMenuFloatWidth(std::int64_t screenWidth, std::int64_t screenHeight, PanelSize picture);
PanelSize RuleM(std::int64_t screenHeight, float floatWidth, PanelSize picture);
// Rule T (level select, help, credits).
PanelSize RuleT(std::int64_t screenWidth, std::int64_t screenHeight, PanelSize picture);
// Round to nearest, ties to even.
std::int64_t RoundWidth(double value);

// x centred, y just below the screen.
void PlacePanelBelowScreen(Game& game, PanelState& panel, std::int64_t zoomedWidth);
// The step for panels that come to rest near the bottom of the screen.
std::int64_t SlideStepNearBottom(std::int64_t zoomedHeight);
// The step for panels that come to rest about the middle of the screen.
std::int64_t SlideStepToMiddle(std::int64_t screenHeight, std::int64_t zoomedWidth);
// Where hit rectangles are laid out from: one pixel above the rest position.
std::int64_t RestBase(std::int64_t screenHeight, std::int64_t slideStep);
// Where a panel comes to rest after a full slide-in.
std::int64_t RestTop(std::int64_t screenHeight, std::int64_t slideStep);

// A rectangle (x1, y1)-(x2, y2) of the panel picture, design size Dw x Dh.
struct DesignRect {
  std::int64_t x1, y1, x2, y2;
};
void SetAreaRect(ButtonRecord& area, std::int64_t panelX, std::int64_t base, PanelSize zoomed,
                 PanelSize design, DesignRect rect);

// The hit rectangle of what a picture draws in `part` (design units of a
// picture of size `design` shown `shown` large at (x, y)): every pixel the
// part touches is strictly inside, nothing beyond it.
void SetDrawnRect(ButtonRecord& area, std::int64_t x, std::int64_t y, PanelSize shown,
                  PanelSize design, art::DesignBox part);
// A labelled button's pill, for the button picture shown at (x, y).
void SetPillRect(ButtonRecord& button, std::int64_t x, std::int64_t y, PanelSize shown);

// How far below a panel's top a design row lies on the zoomed panel.
std::int64_t RowOffset(std::int64_t zoomedHeight, std::int64_t row, std::int64_t designHeight);

// The size a button picture is shown at on a panel whose sizing float is f:
// the panel's width, in the picture's own proportions.
PanelSize ButtonShownSize(float floatWidth);

// One button sprite: a copy of the button template with the label drawn in
// colour, zoomed to the panel's width f.
void BuildButtonSprite(Game& game, int sprite, const std::string& label, platform::Colour colour,
                       float floatWidth);
// The normal and the highlight sprite of a labelled button.
void BuildButtonPair(Game& game, int normalSprite, const std::string& label, float floatWidth);

// Moves the panel and its first drawnSlots slots one slide frame. True in
// the frame a slide-out ends: the screen's exit action runs then.
template <int N>
bool SlidePanel(PanelState& panel, ButtonTable<N>& table, int drawnSlots);
bool SlidePanel(PanelState& panel);

// The first of slots 1..count whose rectangle strictly contains (x, y), or 0.
template <int N>
std::int64_t SlotUnder(const ButtonTable<N>& table, int count, std::int64_t x, std::int64_t y);

// Highlight at rest: the slot under the mouse becomes CurrentButton and
// highlight(k) switches the sprites; nothing while the panel slides.
template <int N>
void UpdateHighlight(Game& game, PanelState& panel, const ButtonTable<N>& table, int count,
                     void (*highlight)(Game&, std::int64_t));

// Tables whose slot i shows sprite first + 2(i - 1), lit first + 2(i - 1) + 1.
template <int N>
void HighlightPairs(ButtonTable<N>& table, int count, int firstSprite, std::int64_t k);

// The panel and its first drawnSlots slots, blended.
void DrawPanel(Game& game, const PanelState& panel, int sprite);
template <int N>
void DrawSlots(Game& game, const ButtonTable<N>& table, int drawnSlots);

// Slots first..last of a table as focus targets, ids their slot numbers.
template <int N>
void AddFocusSlots(FocusTargets& table, const ButtonTable<N>& buttons, int first, int last,
                   bool lit) {
  for (int i = first; i <= last; ++i) table.Add(i, buttons[i], lit);
}

// The common click rule of panels with labelled buttons.
void StartSlideOutIfChosen(PanelState& panel);
// Starts the slide-out when the panel is at rest; false while it moves.
bool StartSlideOut(PanelState& panel);
bool AtRest(const PanelState& panel);
// Opening a panel screen: slide in from where the panel is.
void StartSlideIn(PanelState& panel);

// ---------------------------------------------------------------------------

template <int N>
bool SlidePanel(PanelState& panel, ButtonTable<N>& table, int drawnSlots) {
  if (panel.SlideCounter == 0) return false;
  const std::int64_t step = panel.SlideCounter > 0 ? -panel.SlideStep : panel.SlideStep;
  for (int i = 1; i <= drawnSlots; ++i) table[i].Y += step;
  return SlidePanel(panel);
}

template <int N>
std::int64_t SlotUnder(const ButtonTable<N>& table, int count, std::int64_t x, std::int64_t y) {
  for (int i = 1; i <= count; ++i)
    if (table[i].Contains(x, y)) return i;
  return 0;
}

template <int N>
void HighlightPairs(ButtonTable<N>& table, int count, int firstSprite, std::int64_t k) {
  for (int i = 1; i <= count; ++i) table[i].Sprite = firstSprite + 2 * (i - 1);
  if (k >= 1 && k <= count) table[static_cast<int>(k)].Sprite = firstSprite + 2 * (k - 1) + 1;
}

// Defined with the Game at hand.
void UpdateHighlightAt(Game& game, PanelState& panel, std::int64_t slot,
                       void (*highlight)(Game&, std::int64_t));
std::int64_t MouseX(const Game& game);
std::int64_t MouseY(const Game& game);
void DrawSlot(Game& game, const ButtonRecord& button);

template <int N>
void UpdateHighlight(Game& game, PanelState& panel, const ButtonTable<N>& table, int count,
                     void (*highlight)(Game&, std::int64_t)) {
  if (panel.SlideCounter != 0) return;
  UpdateHighlightAt(game, panel, SlotUnder(table, count, MouseX(game), MouseY(game)), highlight);
}

template <int N>
void DrawSlots(Game& game, const ButtonTable<N>& table, int drawnSlots) {
  for (int i = 1; i <= drawnSlots; ++i) DrawSlot(game, table[i]);
}

}  // namespace orl
