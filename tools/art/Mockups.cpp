/*
 * Composes ten 1920 x 1080 screens from art pictures held in memory. Pictures are first handed
 * over by name with Keep; Write then checks that the listed ones are there and draws the screens
 * one after another, each on its own surface. Panels, buttons and rows are labelled at their
 * design size on a copy and only then scaled onto the screen, so the kept pictures stay unlabelled
 * and the text shrinks with its panel.
 */
#include "Mockups.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "Palette.h"
#include "display/PanelArt.h"
#include "PngWrite.h"
#include "Text.h"

namespace {

constexpr int kW = 1920, kH = 1080;

// The names Write insists on before it draws. Tile pictures are not listed; UsedByMockups admits
// them by their prefix instead.
const std::set<std::string>& Needed() {
  static const std::set<std::string> names = {
      "title_16x9.png", "01_16x9.png",       "vesk_16x9.png",       "title_4x3.png",
      "01_21x9.png",    "logo.png",          "mainmenu.png",        "ingamemenu.png",
      "quit.png",       "quickgame.png",     "levelselect.png",     "credits.png",
      "settings.png",   "gamecomplete.png",  "getready.png",        "menu_template.png",
      "settings_template.png", "table.png",  "lock.png",            "star_1.png",
      "star_2.png",     "star_3.png",        "star_4.png",          "star_1_big.png",
      "star_2_big.png", "star_3_big.png",    "star_4_big.png",      "gui_level.png",
      "gui_prize_1.png", "gui_prize_2.png",  "gui_menu.png",        "pointer.png",
      "selected.png",   "shadow.png"};
  return names;
}

// 96 pixels to 72 points: 60 pt becomes 80 pixels, 46 pt about 61.3.
double Px(double points) { return points * 96 / 72; }

// Text the way the game draws it: (x, y) is the top-left of the text box.
void GameText(cairo_t* cr, const std::string& text, double points, bool bold, double x, double y,
              Rgb colour) {
  PangoLayout* l = MakeLayout(cr, text, Px(points), bold, "Baloo");
  cairo_move_to(cr, x, y);
  SetColour(cr, colour);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
}

void TextSize(cairo_t* cr, const std::string& text, double points, bool bold, int& w, int& h) {
  PangoLayout* l = MakeLayout(cr, text, Px(points), bold, "Baloo");
  pango_layout_get_pixel_size(l, &w, &h);
  g_object_unref(l);
}

void Title(cairo_t* cr, const std::string& text, double points, double panelW, double line,
           double shadowLine) {
  // line and shadowLine are the rows the text box is centred on. The shadow goes first, 10 to the
  // right, so the white text lies over it. The halves are whole numbers: a box 301 wide starts 150
  // left of the panel's middle.
  int tw, th;
  TextSize(cr, text, points, false, tw, th);
  GameText(cr, text, points, false, panelW / 2 - tw / 2 + 10, shadowLine - th / 2, pal::TitleShadow);
  GameText(cr, text, points, false, panelW / 2 - tw / 2, line - th / 2, Rgb{1, 1, 1});
}

void Centred(cairo_t* cr, const std::string& text, double points, bool bold, double panelW, double top,
             Rgb colour) {
  int tw, th;
  TextSize(cr, text, points, bold, tw, th);
  GameText(cr, text, points, bold, panelW / 2 - tw / 2, top, colour);
}

// A fresh surface of the same size, so labels drawn on it do not pile up on the kept picture.
Surface Copy(cairo_surface_t* s) {
  Surface c = NewPicture(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
  Context cc = Draw(c);
  cairo_set_source_surface(cc.get(), s, 0, 0);
  cairo_paint(cc.get());
  return c;
}

void Blit(cairo_t* cr, cairo_surface_t* s, double x, double y, double w, double h, double alpha = 1) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The two axes scale separately, so a picture is squashed when w : h differs from its own shape.
  cairo_scale(cr, w / cairo_image_surface_get_width(s), h / cairo_image_surface_get_height(s));
  cairo_set_source_surface(cr, s, 0, 0);
  // Set after the source, because the filter belongs to the pattern that call has just created.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// A button: the template with its label, zoomed to the panel's width.
Surface Button(cairo_surface_t* tmpl, const std::string& label, Rgb colour) {
  Surface b = Copy(tmpl);
  Context c = Draw(b);
  int tw, th;
  TextSize(c.get(), label, 60, true, tw, th);
  // 515 is half of the 1030 units the menu panels are laid out in. Size, weight and top are the
  // ones CheckLabelFit measures for buttons.
  GameText(c.get(), label, 60, true, 515 - tw / 2, orl::art::kButtonLabelTop, colour);
  return b;
}

Surface Row(cairo_surface_t* tmpl, const std::string& label, const std::string& value, Rgb colour) {
  Surface b = Copy(tmpl);
  Context c = Draw(b);
  int tw, th;
  GameText(c.get(), label, 46, true, orl::art::kRowLabelLeft, orl::art::kRowLabelTop, colour);
  TextSize(c.get(), value, 46, true, tw, th);
  // Moving left by the measured width makes the value end at kRowValueRight, however long it is.
  GameText(c.get(), value, 46, true, orl::art::kRowValueRight - tw, orl::art::kRowLabelTop,
           colour);
  return b;
}

}  // namespace

bool UsedByMockups(const std::string& name) {
  // rfind with start 0 can match only at the first character, so this is a prefix test.
  return Needed().count(name) != 0 || name.rfind("tile", 0) == 0;
}

// A later picture under the same name replaces the earlier one, whose pointers from Get must not
// be used any more.
void Mockups::Keep(const std::string& name, Surface picture) { pictures_[name] = std::move(picture); }

// The picture stays owned by the map; the result is null when the name is not there.
cairo_surface_t* Mockups::Get(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second.get();
}

namespace {

// Greedy word wrap into lines narrower than `width`, centred.
void Wrapped(cairo_t* cr, const std::string& text, double points, bool bold, double x, double y,
             double width, double lineH, Rgb colour) {
  // Splits at single spaces; empty text gives no words and draws nothing.
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t sp = text.find(' ', start);
    if (sp == std::string::npos) sp = text.size();
    words.push_back(text.substr(start, sp - start));
    start = sp + 1;
  }
  std::string line;
  auto put = [&](const std::string& l) {
    int tw, th;
    TextSize(cr, l, points, bold, tw, th);
    GameText(cr, l, points, bold, x + width / 2 - tw / 2, y, colour);
    y += lineH;
  };
  for (const std::string& w : words) {
    std::string trial = line.empty() ? w : line + " " + w;
    int tw, th;
    TextSize(cr, trial, points, bold, tw, th);
    // A line must stay narrower than width; equality already wraps. A single word that is too wide
    // is still taken, on a line of its own, as an empty line has nothing to put out first.
    if (tw >= width && !line.empty()) {
      put(line);
      line = w;
    } else {
      line = trial;
    }
  }
  if (!line.empty()) put(line);
}

std::string TileName(int motif) {
  char name[16];
  // Motifs count from 0 and files from 1: motif 0 is tile01.png, motif 39 is tile40.png.
  std::snprintf(name, sizeof name, "tile%02d.png", motif + 1);
  return name;
}

}  // namespace

bool Mockups::Write(const std::string& dir) const {
  // Nothing is written unless each listed picture is there, since the blits below do not test for
  // null.
  for (const std::string& n : Needed())
    if (!Get(n)) return false;
  bool ok = true;
  auto save = [&](const Surface& s, const std::string& name) {
    // Writes first and joins ok afterwards, so the later screens are still written after a
    // failure.
    ok = WritePng(s.get(), dir + "/" + name, PngKind::Opaque, 0).ok && ok;
  };
  const double H = kH, W = kW;
  // Whole-number division keeps the tile a multiple of 8: 1920 / 15 is 128, which stays 128.
  const double tile = ((kW / 15) / 8) * 8;
  // The logo after the intro: a quarter of the screen wide, near the top.
  const double logoW = (kW / 100) * 25;
  // kW / 100 is cut to 19, so the logo is 475 wide, not 480; its height follows as 148.
  const double logoH = std::round(500.0 / 1600.0 * logoW);
  const double logoX = W / 2 - std::floor(logoW / 2), logoY = std::round(H * 0.05);
  // Main menu panel size; the square panels are as wide.
  // (The width uses the unrounded height, as the game's main menu does.)
  const double mh = (kH / 100) * 65, mw = std::round(H / 100.0 * 65.0 * 1030 / 1404);
  // mh is 650 and mw 515. The 1030 x 1404 panel is thus halved in width but cut to 0.46 in height,
  // so the menu panel appears slightly squashed.
  const double m = mw;

  auto titleScreen = [&](cairo_t* c) {
    Blit(c, Get("title_16x9.png"), 0, 0, W, H);
    Blit(c, Get("logo.png"), logoX, logoY, logoW, logoH);
  };
  auto buttons = [&](cairo_t* c, const std::vector<std::pair<std::string, int>>& list, int hot,
                     double px, double py, double ph, double designH) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      Surface b = Button(Get("menu_template.png"), list[i].first,
                         static_cast<int>(i) == hot ? pal::Highlight : pal::Label);
      // list[i].second is a row in the panel's design height designH: START at 260 of 1404 lies
      // 120 down a panel 650 high. The button's height follows its own art instead, so it is not
      // squashed with the panel.
      Blit(c, b.get(), px, py + std::floor(ph * list[i].second / designH), m,
           std::round(m * orl::art::kButtonHeight / orl::art::kButtonWidth));
    }
  };
  auto playScreen = [&](cairo_t* c, bool board, const std::string& name = "7") {
    Blit(c, Get("01_16x9.png"), 0, 0, W, H);
    // Labels a copy, centred on (178, 67) of the picture, before it is scaled to one tile by half
    // a tile.
    Surface label = Copy(Get("gui_level.png"));
    {
      Context lc = Draw(label);
      int tw, th;
      TextSize(lc.get(), name, 60, false, tw, th);
      GameText(lc.get(), name, 60, false, 178 - tw / 2, 67 - th / 2, pal::Highlight);
    }
    Blit(c, label.get(), tile / 4, tile / 4, tile, tile / 2);
    Blit(c, Get("gui_prize_2.png"), tile / 4, tile, tile, tile / 2);
    Blit(c, Get("gui_menu.png"), W - tile / 2 - tile / 4, tile / 4, tile / 2, tile / 2);
    if (!board) return;
    const int cols = 8, rows = 7;
    // With tiles of 128 the board starts at (448, 234).
    const double ox = W / 2 - (tile * cols) / 2, oy = H - rows * tile + 50;
    for (int col = 0; col < cols; ++col)
      for (int r = 0; r < rows; ++r) {
        // Thins out the top two rows: row 0 keeps columns 0, 3 and 6, row 1 keeps 2 and 5.
        if (r < 2 && (col + r) % 3 != 0) continue;
        // A fixed formula gives a mixed but repeatable board, with motifs 0 to 39: column 2, row 4
        // gives 58 % 40 = 18.
        const int motif = (col * 11 + r * 7 + col * r) % 40;
        Blit(c, Get(TileName(motif)), ox + col * tile, oy + r * tile, tile, tile);
        if ((col == 2 && r == 4) || (col == 5 && r == 3))
          Blit(c, Get("selected.png"), ox + col * tile, oy + r * tile, tile, tile);
      }
  };
  auto dim = [&](cairo_t* c) { Blit(c, Get("shadow.png"), 0, 0, W, H); };

  {  // Title with the main menu at rest.
    Surface screen = NewPicture(kW, kH);
    Context c = Draw(screen);
    titleScreen(c.get());
    Surface panel = Copy(Get("mainmenu.png"));
    {
      Context pc = Draw(panel);
      Title(pc.get(), "MENU", 130, 1030, 117, 127);
    }
    // Tops sit in steps of 25 counted up from H + 1. Here 650 / 25 + 1 is 27 steps, so py is 406
    // and the panel ends at 1056, just above the lower edge.
    const double px = W / 2 - std::floor(mw / 2), py = H + 1 - 25 * (std::floor(mh / 25) + 1);
    Blit(c.get(), panel.get(), px, py, mw, mh);
    buttons(c.get(), {{"START", 260}, {"QUICK GAME", 420}, {"SETTINGS", 580}, {"HELP", 740},
                      {"CREDITS", 900}, {"QUIT", 1060}}, 1, px, py, mh, 1404);
    Blit(c.get(), Get("pointer.png"), px + mw * 0.62, py + mh * 0.36, 40, 44);
    save(screen, "mock-1-title.png");
  }
  {  // Playing.
    Surface screen = NewPicture(kW, kH);
    Context c = Draw(screen);
    playScreen(c.get(), true);
    Blit(c.get(), Get("pointer.png"), W / 2 + 30, H - 3 * tile - 20, 40, 44);
    save(screen, "mock-2-play.png");
  }
  {  // In-game menu over the board.
    Surface screen = NewPicture(kW, kH);
    Context c = Draw(screen);
    playScreen(c.get(), true, "Makkelijk");
    dim(c.get());
    Surface panel = Copy(Get("ingamemenu.png"));
    {
      Context pc = Draw(panel);
      Title(pc.get(), "PAUSED", 80, 1030, 117, 127);
    }
    // The inner part is the top of a centred panel, 540 - 257 = 283; the step count is the first
    // that goes above it. 32 steps give py 281.
    const double step = std::floor((H - (std::floor(H / 2) - std::floor(m / 2))) / 25) + 1;
    const double px = W / 2 - std::floor(m / 2), py = H + 1 - 25 * step;
    Blit(c.get(), panel.get(), px, py, m, m);
    buttons(c.get(), {{"RESUME", 360}, {"RESTART", 520}, {"QUIT", 680}}, 0, px, py, m, 1118);
    save(screen, "mock-3-ingame.png");
  }
  {  // Level finished: two stars.
    Surface screen = NewPicture(kW, kH);
    Context c = Draw(screen);
    playScreen(c.get(), true);
    dim(c.get());
    Surface panel = Copy(Get("mainmenu.png"));
    {
      Context pc = Draw(panel);
      Title(pc.get(), "GOOD JOB!", 80, 1030, 117, 127);
      cairo_surface_t* stars = Get("star_2_big.png");
      cairo_set_source_surface(pc.get(), stars, 515 - cairo_image_surface_get_width(stars) / 2, 260);
      cairo_paint(pc.get());
    }
    // The same rule as for the paused menu, with the terms in another order: the centred top is
    // 215 and 35 steps give 206.
    const double step = std::floor((H + std::floor(mh / 2) - std::floor(H / 2)) / 25) + 1;
    const double px = W / 2 - std::floor(mw / 2), py = H + 1 - 25 * step;
    Blit(c.get(), panel.get(), px, py, mw, mh);
    buttons(c.get(), {{"NEXT", 740}, {"RETRY", 900}, {"MENU", 1060}}, 2, px, py, mh, 1404);
    save(screen, "mock-4-finished.png");
  }
  {  // Level select.
    Surface screen = NewPicture(kW, kH);
    Context c = Draw(screen);
    titleScreen(c.get());
    Surface panel = Copy(Get("levelselect.png"));
    {
      Context pc = Draw(panel);
      Title(pc.get(), "SELECT LEVEL", 80, 1272, 116, 126);
      for (int r = 0; r < 5; ++r)
        for (int col = 0; col < 5; ++col) {
          const int n = r * 5 + col + 1;
          // Cells of 192 repeat every 219 across and 214 down, which leaves gaps of 27 and 22.
          const double x = 97 + 219 * col, y = 320 + 214 * r;
          if (n > 8) {
            cairo_set_source_surface(pc.get(), Get("lock.png"), x, y);
            cairo_paint(pc.get());
            continue;
          }
          int tw, th;
          TextSize(pc.get(), std::to_string(n), 48, false, tw, th);
          // 193 is the middle of the first cell, 97 + 96, and 344 lies 24 below its top.
          GameText(pc.get(), std::to_string(n), 48, false, 193 + 219 * col - tw / 2, 344 + 214 * r,
                   pal::Label);
          const int best = (n * 5) % 4;
          // The file number counts down as best goes up: best 3 uses star_1.png, best 0 uses
          // star_4.png.
          const std::string strip = "star_" + std::to_string(4 - best) + ".png";
          cairo_set_source_surface(pc.get(), Get(strip), x, y);
          cairo_paint(pc.get());
        }
    }
    const double hh = (kH / 100) * 75, ww = std::floor(hh * 1272 / 1601);
    const double px = W / 2 - std::floor(ww / 2), py = H + 1 - 25 * (std::floor(hh / 25) + 1);
    Blit(c.get(), panel.get(), px, py, ww, hh);
    save(screen, "mock-5-levels.png");
  }
  {  // Settings.
    Surface screen = NewPicture(kW, kH);
    Context c = Draw(screen);
    titleScreen(c.get());
    Surface panel = Copy(Get("settings.png"));
    {
      Context pc = Draw(panel);
      Title(pc.get(), "SETTINGS", 80, 1262, 115, 125);
    }
    const double ph = (kH / 100) * 65, pw = std::floor(ph * 1262 / 1120);
    const double px = W / 2 - std::floor(pw / 2), py = H + 1 - 25 * (std::floor(ph / 25) + 1);
    Blit(c.get(), panel.get(), px, py, pw, ph);
    const char* rows[][2] = {{"LANGUAGE", "ENGLISH"}, {"MUSIC", "ON"}, {"SOUND FX", "OFF"},
                             {"SCREEN MODE", "WINDOWED"}, {"WINDOW SIZE", "1280x720"}};
    const int tops[] = {280, 380, 480, 580, 680};
    // Each row picture is drawn as wide as the whole panel, so only its top needs the design
    // height of 1120: 280 becomes 162.
    for (int i = 0; i < 5; ++i) {
      Surface r = Row(Get("settings_template.png"), rows[i][0], rows[i][1], i == 1 ? pal::Highlight : pal::Label);
      Blit(c.get(), r.get(), px, py + std::floor(ph * tops[i] / 1120), pw,
           std::floor(pw * orl::art::kRowHeight / orl::art::kRowWidth));
    }
    save(screen, "mock-6-settings.png");
  }
  {  // Quit confirmation.
    Surface screen = NewPicture(kW, kH);
    Context c = Draw(screen);
    titleScreen(c.get());
    Surface panel = Copy(Get("quit.png"));
    {
      Context pc = Draw(panel);
      Title(pc.get(), "QUIT", 80, 1030, 108, 118);
      Wrapped(pc.get(), "Do you really want to leave the game?", 60, true, 132, 276, 758, 80, pal::Label);
    }
    const double px = W / 2 - std::floor(m / 2), py = H + 1 - 25 * (std::floor(m / 25) + 1);
    Blit(c.get(), panel.get(), px, py, m, m);
    save(screen, "mock-7-quit.png");
  }
  {  // Get ready over the playing backdrop.
    Surface screen = NewPicture(kW, kH);
    Context c = Draw(screen);
    playScreen(c.get(), false);
    Surface panel = Copy(Get("getready.png"));
    // Size read from the picture here, so the title, the level and zh follow if the panel's size
    // changes.
    const int gw = cairo_image_surface_get_width(panel.get()), gh = cairo_image_surface_get_height(panel.get());
    {
      Context pc = Draw(panel);
      Title(pc.get(), "GET READY", 80, gw, 90, 100);
      int tw, th;
      TextSize(pc.get(), "LEVEL 7", 120, true, tw, th);
      GameText(pc.get(), "LEVEL 7", 120, true, gw / 2 - tw / 2, 400 - th / 2, pal::Label);
    }
    const double zw = (kW / 100) * 25, zh = std::floor(zw * gh / gw);
    const double step = std::floor((H - (std::floor(H / 2) - std::floor(zh / 2))) / 25) + 1;
    Blit(c.get(), panel.get(), W / 2 - std::floor(zw / 2), H + 1 - 25 * step, zw, zh);
    save(screen, "mock-8-getready.png");
  }
  {  // Game complete.
    Surface screen = NewPicture(kW, kH);
    Context c = Draw(screen);
    playScreen(c.get(), true);
    dim(c.get());
    Surface panel = Copy(Get("gamecomplete.png"));
    {
      Context pc = Draw(panel);
      Title(pc.get(), "CONGRATULATIONS", 80, 1263, 115, 125);
      Centred(pc.get(), "You have finished every level!", 46, true, 1263, 280, pal::Label);
      Centred(pc.get(), "Stars collected:", 46, true, 1263, 400, pal::Label);
      Centred(pc.get(), "61 of 75", 46, true, 1263, 520, pal::Highlight);
      Centred(pc.get(), "Keep playing to", 46, true, 1263, 640, pal::Label);
      Centred(pc.get(), "collect them all.", 46, true, 1263, 700, pal::Label);
    }
    const double ph = (kH / 100) * 65, pw = std::floor(ph * 1263 / 1120);
    const double step = std::floor((H + std::floor(ph / 2) - std::floor(H / 2)) / 25) + 1;
    Blit(c.get(), panel.get(), W / 2 - std::floor(pw / 2), H + 1 - 25 * step, pw, ph);
    save(screen, "mock-9-complete.png");
  }
  {  // Credits.
    Surface screen = NewPicture(kW, kH);
    Context c = Draw(screen);
    titleScreen(c.get());
    Surface panel = Copy(Get("credits.png"));
    {
      Context pc = Draw(panel);
      Title(pc.get(), "CREDITS", 80, 1272, 116, 126);
      const int ys[] = {284, 339, 394, 504, 559, 614, 669, 779, 834, 944, 999, 1109, 1164, 1274, 1329};
      // Lines are 55 apart within a group and 110 between groups; the first, at 284, shows the
      // game's name.
      for (int y : ys) Centred(pc.get(), y == 284 ? "Orlimen 1.1.0.0" : "Somebody Someone", 35, true, 1272, y, pal::Label);
    }
    const double hh = (kH / 100) * 75, ww = std::floor(hh * 1272 / 1601);
    Blit(c.get(), panel.get(), W / 2 - std::floor(ww / 2), H + 1 - 25 * (std::floor(hh / 25) + 1), ww, hh);
    save(screen, "mock-10-credits.png");
  }
  return ok;
}
