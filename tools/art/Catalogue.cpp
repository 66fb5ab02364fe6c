/*
 * Builds the list of pictures to be made, without drawing any of them. Each entry pairs a file
 * name and pixel size with a function to be called later with a context and that size, so whatever
 * the function needs has to be stored in it. Screen backdrops are the product of three kinds and
 * the aspect ratios, with the larger byte limit and no alpha. The remaining entries go through one
 * helper that sets the smaller limit and keeps alpha.
 */
#include "Catalogue.h"

#include <cmath>
#include <cstdio>

#include "Backdrops.h"
#include "display/PanelArt.h"
#include "Logo.h"
#include "Panels.h"
#include "Tiles.h"
#include "Widgets.h"

namespace {

// w and h are the two sides of the ratio, not pixels. suffix becomes part of the file name.
struct Aspect {
  const char* suffix;
  int w, h;
};

// Screen-sized pictures are 1920 wide at each ratio the game tells apart.
constexpr Aspect kAspects[] = {{"3x2", 3, 2},   {"4x3", 4, 3},   {"5x4", 5, 4},  {"16x9", 16, 9},
                               {"16x10", 16, 10}, {"17x9", 17, 9}, {"21x9", 21, 9}};

using DrawFn = std::function<void(cairo_t*, int, int)>;

// draw comes in by value and is moved into the entry, so plain functions and capturing lambdas
// both work.
Picture Small(const std::string& name, int w, int h, const std::string& sheet, DrawFn draw) {
  return Picture{name, w, h, kPictureLimit, PngKind::Alpha, sheet, std::move(draw)};
}

}  // namespace

std::vector<Picture> Catalogue() {
  std::vector<Picture> list;
  struct Screen {
    const char* prefix;
    const char* sheet;
    void (*draw)(cairo_t*, int, int);
  };
  // The prefix and the ratio's suffix make the name, as in "title_16x9.png". The three functions
  // share one signature, so a plain pointer is enough.
  const Screen screens[] = {{"title_", "backdrops-title", DrawTitleBackdrop},
                            {"vesk_", "backdrops-splash", DrawSplash},
                            {"01_", "backdrops-play", DrawPlayBackdrop}};
  for (const Screen& s : screens)
    for (const Aspect& a : kAspects) {
      // Rounded to the nearest pixel: 16x9 gives 1080, 17x9 gives 1016 from 1016.47 and 21x9 gives
      // 823 from 822.86.
      const int h = static_cast<int>(std::lround(1920.0 * a.h / a.w));
      list.push_back(Picture{std::string(s.prefix) + a.suffix + ".png", 1920, h, kScreenLimit,
                             PngKind::Opaque, s.sheet, s.draw});
    }

  list.push_back(Small("mainmenu.png", 1030, 1404, "panels", DrawMainMenuPanel));
  list.push_back(Small("ingamemenu.png", 1030, 1118, "panels", DrawInGameMenuPanel));
  list.push_back(Small("quit.png", 1030, 1118, "panels", DrawQuitPanel));
  list.push_back(Small("quickgame.png", 1030, 1118, "panels", DrawQuickGamePanel));
  list.push_back(Small("levelselect.png", 1272, 1601, "panels", DrawLevelSelectPanel));
  // These sizes, like those of the help panel and the two templates, come from constants in
  // orl::art and not from numbers here. The cast drops any fraction.
  list.push_back(Small("credits.png", static_cast<int>(orl::art::kCreditsWidth),
                       static_cast<int>(orl::art::kCreditsHeight), "panels", DrawCreditsPanel));
  list.push_back(Small("help.png", static_cast<int>(orl::art::kHelpWidth),
                       static_cast<int>(orl::art::kHelpHeight), "panels", DrawHelpPanel));
  list.push_back(Small("settings.png", 1262, 1120, "panels", DrawSettingsPanel));
  list.push_back(Small("gamecomplete.png", 1263, 1120, "panels", DrawGameCompletePanel));
  list.push_back(Small("getready.png", 1030, 620, "panels", DrawGetReadyPanel));
  list.push_back(Small("menu_template.png", static_cast<int>(orl::art::kButtonWidth),
                       static_cast<int>(orl::art::kButtonHeight), "widgets", DrawMenuTemplate));
  list.push_back(Small("settings_template.png", static_cast<int>(orl::art::kRowWidth),
                       static_cast<int>(orl::art::kRowHeight), "widgets", DrawSettingsTemplate));

  list.push_back(Small("table.png", 192, 192, "widgets", DrawTable));
  list.push_back(Small("lock.png", 192, 192, "widgets", DrawLock));
  for (int i = 1; i <= 4; ++i) {
    const int earned = 4 - i;  // star_1 shows three stars, star_4 none
    // earned is captured by value because the lambda runs after the loop has ended; a reference
    // would dangle.
    list.push_back(Small("star_" + std::to_string(i) + ".png", 192, 192, "widgets",
                         [earned](cairo_t* cr, int w, int h) { DrawCellStars(cr, w, h, earned); }));
  }
  for (int i = 1; i <= 4; ++i) {
    // Counts down as for the small stars: star_1_big has three earned and star_4_big none. The
    // gui_prize pictures below are numbered the same way.
    const int earned = 4 - i;
    list.push_back(Small("star_" + std::to_string(i) + "_big.png", 900, 440, "widgets",
                         [earned](cairo_t* cr, int w, int h) { DrawBigStars(cr, w, h, earned); }));
  }
  list.push_back(Small("gui_level.png", 356, 178, "widgets", DrawLevelPlate));
  for (int i = 1; i <= 4; ++i) {
    const int earned = 4 - i;
    list.push_back(Small("gui_prize_" + std::to_string(i) + ".png", 356, 178, "widgets",
                         [earned](cairo_t* cr, int w, int h) { DrawPrize(cr, w, h, earned); }));
  }
  list.push_back(Small("gui_menu.png", 128, 128, "widgets", DrawMenuButton));
  list.push_back(Small("pointer.png", 40, 44, "widgets", DrawPointer));
  list.push_back(Small("selected.png", 256, 256, "widgets", DrawSelected));
  // File names count from 1, but DrawFocusCorner gets 0 to 3.
  for (int i = 1; i <= 4; ++i)
    list.push_back(Small("focus_" + std::to_string(i) + ".png", 96, 96, "widgets",
                         [i](cairo_t* cr, int w, int h) { DrawFocusCorner(cr, w, h, i - 1); }));
  list.push_back(Small("shadow.png", 16, 16, "widgets", DrawDim));
  list.push_back(Small("logo.png", 1600, 500, "widgets", DrawLogo));

  for (int i = 0; i < 40; ++i) {
    char name[16];
    // File names run one ahead of the motif: motif 0 is tile01.png and motif 39 is tile40.png. Ten
    // characters and the closing zero fit the buffer, and Small's std::string copies the name
    // before the buffer goes out of scope.
    std::snprintf(name, sizeof name, "tile%02d.png", i + 1);
    list.push_back(Small(name, 256, 256, "tiles",
                         [i](cairo_t* cr, int w, int) { DrawTile(cr, w, i); }));
  }
  return list;
}
