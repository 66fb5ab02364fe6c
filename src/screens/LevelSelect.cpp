// The level select: the 25 levels as a 5 x 5 grid drawn into one panel.
#include <array>
#include <string>

#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "game/Play.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

// The size of the panel in design units. SetDrawnRect and SetAreaRect need it to turn cell and
// close mark positions into screen rectangles for the zoomed panel.
constexpr PanelSize kDesign{1272, 1601};
constexpr std::int64_t kTitleLine = 116;
constexpr int kTitleFont = 11;
constexpr int kNumberFont = 12;

// Cells in design units: column c, row r at (97 + 219c, 320 + 214r), 192
// wide and high; the level number is centred on x 193 + 219c, top 344 + 214r.
constexpr std::int64_t kCellLeft = 97;
constexpr std::int64_t kCellTop = 320;
constexpr std::int64_t kCellPitchX = 219;
constexpr std::int64_t kCellPitchY = 214;
constexpr std::int64_t kCellSize = 192;
// The middle of the first cell: 97 + 192 / 2 = 193.
constexpr std::int64_t kNumberCentreX = 193;
constexpr std::int64_t kNumberTop = 344;

// The star strip by best stars 0..3.
constexpr std::array<int, 4> kStarStrips = {ImageStar4, ImageStar3, ImageStar2, ImageStar1};

// Draws into the panel's picture, in design units. Column 2 of row 1, both counted from 0, lies at
// left 97 + 2 * 219 = 535 and top 320 + 214 = 534. A locked level shows the lock alone, without
// number or stars. The caller must have selected the number font.
void DrawCell(Game& game, const LevelRecord& level, std::int64_t c, std::int64_t r,
              std::int64_t number) {
  platform::Canvas& canvas = game.canvas();
  const std::int64_t left = kCellLeft + kCellPitchX * c;
  const std::int64_t top = kCellTop + kCellPitchY * r;
  if (level.Locked != 0) {
    canvas.DrawImage(ImageLock, left, top);
    return;
  }
  const std::string text = std::to_string(number);
  const std::int64_t tw = canvas.TextWidth(text);
  canvas.DrawText(kNumberCentreX + kCellPitchX * c - tw / 2, kNumberTop + kCellPitchY * r, text,
                  LabelColour);
  // BestStars is an index into a table of four, so the range is checked first. A level with a
  // value outside it shows only its number.
  if (level.BestStars >= 0 && level.BestStars <= 3)
    canvas.DrawImage(kStarStrips[static_cast<std::size_t>(level.BestStars)], left, top);
}

// Goes through all cells even when nothing can be drawn, because the level records must still get
// their numbers. Numbers run along the rows: with five columns, column 2 of row 1 is 1 * 5 + 2 + 1
// = 8.
void DrawGrid(Game& game, bool drawing, int place) {
  for (std::int64_t r = 0; r < kLevelRows; ++r) {
    for (std::int64_t c = 0; c < kLevelColumns; ++c) {
      LevelRecord& level = game.levels.At(c, r);
      const std::int64_t number = r * kLevelColumns + c + 1;
      if (drawing) DrawCell(game, level, c, r, number);
      level.Number = number;
      // PlaceLevelSelect reads these positions to make the hit rectangles. With any other value of
      // place they stay as they were.
      if (place == 1) {
        level.PanelX = kCellLeft + kCellPitchX * c;
        level.PanelY = kCellTop + kCellPitchY * r;
      }
    }
  }
}

// Needs the PanelX and PanelY that DrawGrid stores. The rectangles are computed for the panel at
// rest, which is why clicks are ignored while it slides.
void PlaceLevelSelect(Game& game, PanelSize zoomed) {
  MenuState& menus = game.menus;
  PanelState& panel = menus.LevelSelect;
  PlacePanelBelowScreen(game, panel, zoomed.width);
  panel.SlideStep = SlideStepNearBottom(zoomed.height);
  const std::int64_t base = RestBase(game.layout.ScreenHeight, panel.SlideStep);
  SetDrawnRect(menus.LevelSelectBackArea[1], panel.X,
               RestTop(game.layout.ScreenHeight, panel.SlideStep), zoomed, kDesign,
               art::kLevelSelectClose);
  for (std::int64_t r = 0; r < kLevelRows; ++r) {
    for (std::int64_t c = 0; c < kLevelColumns; ++c) {
      LevelRecord& level = game.levels.At(c, r);
      // SetAreaRect fills a ButtonRecord, but a level keeps its rectangle in its own Hit fields,
      // so a temporary record carries the values across.
      ButtonRecord cell;
      SetAreaRect(cell, panel.X, base, zoomed, kDesign,
                  {level.PanelX, level.PanelY, level.PanelX + kCellSize, level.PanelY + kCellSize});
      level.HitLeft = cell.Left;
      level.HitTop = cell.Top;
      level.HitRight = cell.Right;
      level.HitBottom = cell.Bottom;
    }
  }
}

void DrawLevelSelect(Game& game) {
  DrawTitleBackdrop(game);
  DrawPanel(game, game.menus.LevelSelect, SpriteLevelSelectPanel);
}

// Nothing happens until the slide is over; PendingStart then tells a chosen level from a closed
// panel.
void StepLevelSelect(Game& game) {
  if (!SlidePanel(game.menus.LevelSelect)) return;
  if (game.menus.PendingStart == 1)
    StartBoard(game);
  else
    EnterMainMenu(game);
}

// The edges themselves do not count: with HitLeft 100 and HitRight 200, x must be from 101 to 199.
bool InsideCell(const LevelRecord& level, std::int64_t x, std::int64_t y) {
  return level.HitLeft < x && x < level.HitRight && level.HitTop < y && y < level.HitBottom;
}

void ClickLevelSelect(Game& game) {
  MenuState& menus = game.menus;
  if (!AtRest(menus.LevelSelect)) return;
  const std::int64_t x = MouseX(game);
  const std::int64_t y = MouseY(game);
  // Cleared before any test, so that closing the panel cannot start a board because of an earlier
  // choice.
  menus.PendingStart = 0;
  if (menus.LevelSelectBackArea[1].Contains(x, y)) {
    StartSlideOut(menus.LevelSelect);
    return;
  }
  for (std::int64_t r = 0; r < kLevelRows; ++r) {
    for (std::int64_t c = 0; c < kLevelColumns; ++c) {
      const LevelRecord& level = game.levels.At(c, r);
      // A click on a locked level matches no cell, so the panel stays open.
      if (!InsideCell(level, x, y) || level.Locked != 0) continue;
      // The level is recorded now, but the board starts only when StepLevelSelect finds
      // PendingStart set after the slide out.
      game.levels.CurrentColumn = c;
      game.levels.CurrentRow = r;
      menus.PendingStart = 1;
      game.play.GameMode = 0;
      StartSlideOut(menus.LevelSelect);
      return;
    }
  }
}

// Back to the main menu, never into a game.
void EscapeLevelSelect(Game& game) {
  if (!AtRest(game.menus.LevelSelect)) return;
  game.menus.PendingStart = 0;
  StartSlideOut(game.menus.LevelSelect);
}

// The close mark (id 0) on the panel's awning, then the levels by their
// numbers; the newest level open to play comes first.
void TargetsLevelSelect(Game& game, FocusTargets& table) {
  table.Add(0, game.menus.LevelSelectBackArea[1], false);
  for (std::int64_t r = 0; r < kLevelRows; ++r) {
    for (std::int64_t c = 0; c < kLevelColumns; ++c) {
      const LevelRecord& level = game.levels.At(c, r);
      const std::int64_t number = r * kLevelColumns + c + 1;
      table.Add(number, level.HitLeft, level.HitTop, level.HitRight, level.HitBottom, false);
      // The levels are visited by rising number and each open one replaces the last. If 1 to 7 are
      // open and the rest locked, first ends as 7.
      if (level.Locked == 0) table.first = number;
    }
  }
  table.ready = AtRest(game.menus.LevelSelect);
}

// A chosen level starts a board once the panel is gone; else the main menu.
std::int64_t HeadingLevelSelect(const Game& game) {
  // Gives -1 as long as the counter is not negative. Below zero the answer follows PendingStart,
  // the same flag StepLevelSelect branches on, so the two must be changed together.
  if (game.menus.LevelSelect.SlideCounter >= 0) return -1;
  return game.menus.PendingStart == 1 ? GetReady : MainMenu;
}

}  // namespace

// Redraws the panel with the current locks and stars. Only with place equal to 1 are the panel's
// position, the slide step and the hit rectangles computed anew; otherwise the panel stays where
// it is and just its picture changes.
void BuildLevelSelect(Game& game, int place) {
  platform::Canvas& canvas = game.canvas();
  const bool drawing = StartPanelCopy(game, SpriteLevelSelectPanel, SpriteLevelSelectBase);
  if (drawing) {
    DrawPanelTitle(game, kTitleFont, game.sprites().PixelWidth(SpriteLevelSelectPanel),
                   {kTitleLine, art::kTitlePoints, art::kLevelSelectClose.left},
                   game.languages.Text("tLevelSelectTITLE"));
    // Selected after the title, which has a font of its own, and before DrawGrid, whose cells
    // measure and draw with whatever font is selected.
    canvas.SelectFont(kNumberFont);
  }
  // Must come before PlaceLevelSelect, which builds the hit rectangles from the cell positions
  // stored here.
  DrawGrid(game, drawing, place);
  if (drawing) canvas.StopDrawing();

  const PanelSize zoomed = RuleT(game.layout.ScreenWidth, game.layout.ScreenHeight,
                                 PictureSize(game, SpriteLevelSelectPanel));
  game.sprites().Zoom(SpriteLevelSelectPanel, zoomed.width, zoomed.height);
  if (place == 1) PlaceLevelSelect(game, zoomed);
}

void OpenLevelSelect(Game& game) {
  StartSlideIn(game.menus.LevelSelect);
  game.shell.ScreenState = LevelSelect;
}

// The hover entry is null because ClickLevelSelect looks up the cell under the pointer itself.
const ScreenHandlers kLevelSelectScreen{DrawLevelSelect,   StepLevelSelect,   nullptr,
                                        ClickLevelSelect,  EscapeLevelSelect, TargetsLevelSelect,
                                        HeadingLevelSelect};

}  // namespace orl
