// Every panel in every language on the desktops players have, built by the
// game from the built data pack and checked from the pixels: every panel,
// button and mark on the screen; every label whole and on its pill or slot;
// titles inside their awning and clear of close marks; the result lines
// within their space; every button and mark reacting exactly where it is
// drawn (found in the pictures, not taken from the layout's numbers); and on
// a handheld's 1280 x 800 every letter tall enough to read.
//
// One game per desktop and language goes through every panel once, in the
// order a player meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "display/AssetNumbers.h"
#include "game/FillPlaceholder.h"
#include "game/Levels.h"
#include "game/Play.h"
#include "game/ResultScreens.h"
#include "screens/Menus.h"
#include "shell/Game.h"
#include "support/TestGame.h"

namespace orl {
namespace {

using test::TestGame;
using Pixel = std::uint32_t;

// Pixels, inclusive bounds.
struct Box {
  std::int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
  bool Empty() const { return right < left; }
  std::int64_t Width() const { return right - left + 1; }
  std::int64_t Height() const { return bottom - top + 1; }
  void Add(std::int64_t x, std::int64_t y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  void Add(const Box& b) {
    if (b.Empty()) return;
    Add(b.left, b.top);
    Add(b.right, b.bottom);
  }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.left << ".." << b.right << "] x [" << b.top << ".." << b.bottom << "]";
}

int Difference(Pixel a, Pixel b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                   static_cast<int>((b >> shift) & 0xff)));
  return most;
}

// Text ink: anything a copy has that its picture has not.
constexpr int kInk = 8;
// A mark against the plain panel around it; the marks' soft shadows stay
// below this, their collars and outlines well above it.
constexpr int kMarkEdge = 80;

// On a handheld's 1280 x 800 screen the smallest letter of every text, a
// lowercase one where the text has them, is at least this many screen
// pixels tall.
constexpr double kLegibleLetter = 9.0;
constexpr std::int64_t kHandheldWidth = 1280, kHandheldHeight = 800;

// The room the English layout leaves, in the pictures' own pixels (every
// panel is shown at about half that size on a 1920 x 1080 screen): between
// a title and the close mark beside it, between a title's highest ink and
// the top edge of its awning, and between a settings row's texts and the
// studs at the ends of its slot.
constexpr std::int64_t kTitleMarkGap = 72;
constexpr std::int64_t kTitleTopGap = 16;
constexpr std::int64_t kTextStudGap = 16;

struct Screen {
  std::int64_t width, height;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }

// A picture's own pixels, read once.
struct Snapshot {
  std::int64_t width = 0, height = 0;
  std::vector<Pixel> pixels;
  Pixel At(std::int64_t x, std::int64_t y) const {
    return pixels[static_cast<std::size_t>(y * width + x)];
  }
  Box Whole() const { return {0, 0, width - 1, height - 1}; }
};

// Where a copy differs from its picture by more than `threshold`.
struct Mask {
  std::int64_t width = 0, height = 0;
  std::vector<std::uint8_t> on;
  bool At(std::int64_t x, std::int64_t y) const {
    return on[static_cast<std::size_t>(y * width + x)] != 0;
  }
  Box Within(std::int64_t top, std::int64_t bottom) const {
    Box box;
    for (std::int64_t y = std::max<std::int64_t>(top, 0); y <= std::min(bottom, height - 1); ++y)
      for (std::int64_t x = 0; x < width; ++x)
        if (At(x, y)) box.Add(x, y);
    return box;
  }
  Box All() const { return Within(0, height - 1); }
  // The rows of ink in bands separated by rows without ink.
  std::vector<Box> Bands() const {
    std::vector<Box> bands;
    bool open = false;
    for (std::int64_t y = 0; y < height; ++y) {
      const Box row = Within(y, y);
      if (row.Empty()) {
        open = false;
        continue;
      }
      if (!open) bands.push_back(Box{});
      open = true;
      bands.back().Add(row);
    }
    return bands;
  }
  // The lines of text: bands, with the bands of marks that stand apart from
  // their letters (Vietnamese marks stacked above a word, a comma below ș, a
  // dot below ự) joined to the nearer line.
  std::vector<Box> Lines() const {
    std::vector<Box> bands = Bands();
    std::int64_t tallest = 0;
    for (const Box& b : bands) tallest = std::max(tallest, b.Height());
    std::vector<Box> lines;
    for (std::size_t i = 0; i < bands.size(); ++i) {
      if (2 * bands[i].Height() >= tallest || bands.size() == 1) {
        lines.push_back(bands[i]);
        continue;
      }
      const std::int64_t above = i > 0 ? bands[i].top - bands[i - 1].bottom : INT64_MAX;
      const std::int64_t below = i + 1 < bands.size() ? bands[i + 1].top - bands[i].bottom : INT64_MAX;
      if (above <= below && !lines.empty())
        lines.back().Add(bands[i]);
      else if (i + 1 < bands.size())
        bands[i + 1].Add(bands[i]);
      else
        lines.push_back(bands[i]);
    }
    return lines;
  }
};

Mask Ink(const Snapshot& drawn, const Snapshot& base, int threshold = kInk) {
  Mask mask{drawn.width, drawn.height,
            std::vector<std::uint8_t>(static_cast<std::size_t>(drawn.width * drawn.height))};
  const bool same = drawn.width == base.width && drawn.height == base.height;
  for (std::int64_t y = 0; y < drawn.height; ++y)
    for (std::int64_t x = 0; x < drawn.width; ++x)
      mask.on[static_cast<std::size_t>(y * drawn.width + x)] =
          !same || (drawn.At(x, y) != base.At(x, y) &&
                    Difference(drawn.At(x, y), base.At(x, y)) > threshold);
  return mask;
}

// The solid part of a picture (alpha at least half).
Box Solid(const Snapshot& s) {
  Box box;
  for (std::int64_t y = 0; y < s.height; ++y)
    for (std::int64_t x = 0; x < s.width; ++x)
      if ((s.At(x, y) >> 24) >= 128) box.Add(x, y);
  return box;
}

// The letters of a band of text: the pieces of ink that touch nothing else,
// by height. The smallest letters of a line (x-height letters in lowercase
// text, capitals in capitals) are its most common height once dots, accents
// and punctuation (under half the middle height) and specks are left out.
std::int64_t CommonLetterHeight(const Mask& mask, const Box& band) {
  constexpr std::int64_t kSpeck = 4;
  std::vector<std::uint8_t> seen(mask.on.size());
  std::vector<std::int64_t> heights;
  std::vector<std::pair<std::int64_t, std::int64_t>> stack;
  for (std::int64_t y = band.top; y <= band.bottom; ++y)
    for (std::int64_t x = band.left; x <= band.right; ++x) {
      const auto at = static_cast<std::size_t>(y * mask.width + x);
      if (!mask.on[at] || seen[at]) continue;
      Box piece;
      seen[at] = 1;
      stack.push_back({x, y});
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        piece.Add(px, py);
        for (std::int64_t dy = -1; dy <= 1; ++dy)
          for (std::int64_t dx = -1; dx <= 1; ++dx) {
            const std::int64_t nx = px + dx, ny = py + dy;
            if (nx < band.left || nx > band.right || ny < band.top || ny > band.bottom) continue;
            const auto next = static_cast<std::size_t>(ny * mask.width + nx);
            if (mask.on[next] && !seen[next]) {
              seen[next] = 1;
              stack.push_back({nx, ny});
            }
          }
      }
      if (piece.Height() >= kSpeck && piece.Width() >= kSpeck) heights.push_back(piece.Height());
    }
  if (heights.empty()) return 0;
  std::sort(heights.begin(), heights.end());
  const std::int64_t middle = heights[heights.size() / 2];
  std::map<std::int64_t, int> count;
  for (std::int64_t h : heights)
    if (2 * h >= middle) ++count[h];
  // The most common height, give or take a row of anti-aliasing.
  std::int64_t best = 0;
  int bestCount = 0;
  for (const auto& [height, n] : count) {
    const int near = n + (count.count(height - 1) ? count[height - 1] : 0) +
                     (count.count(height + 1) ? count[height + 1] : 0);
    if (near > bestCount) {
      bestCount = near;
      best = height;
    }
  }
  return best;
}

// A picture shown at (x, y), zoomed to w x h: the screen pixels a box of its
// own pixels touches.
struct Shown {
  std::int64_t x, y, w, h, pictureW, pictureH;
  Box ToScreen(const Box& b) const {
    return {x + b.left * w / pictureW, y + b.top * h / pictureH,
            x + ((b.right + 1) * w + pictureW - 1) / pictureW - 1,
            y + ((b.bottom + 1) * h + pictureH - 1) / pictureH - 1};
  }
  Box ToPicture(const ButtonRecord& r) const {
    return {(r.Left + 1 - x) * pictureW / w, (r.Top + 1 - y) * pictureH / h,
            (r.Right - 1 - x) * pictureW / w, (r.Bottom - 1 - y) * pictureH / h};
  }
  // Screen pixels per picture pixel, across and down.
  double ScaleX() const { return static_cast<double>(w) / static_cast<double>(pictureW); }
  double ScaleY() const { return static_cast<double>(h) / static_cast<double>(pictureH); }
};

// The pixels that react: strictly inside the rectangle.
Box Reacting(const ButtonRecord& r) { return {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}; }

void ExpectSameBox(const Box& reacting, const Box& drawn, const std::string& what) {
  EXPECT_NEAR(reacting.left, drawn.left, 2)
      << what << ": reacts " << reacting << ", drawn " << drawn;
  EXPECT_NEAR(reacting.right, drawn.right, 2)
      << what << ": reacts " << reacting << ", drawn " << drawn;
  EXPECT_NEAR(reacting.top, drawn.top, 2) << what << ": reacts " << reacting << ", drawn " << drawn;
  EXPECT_NEAR(reacting.bottom, drawn.bottom, 2)
      << what << ": reacts " << reacting << ", drawn " << drawn;
}

// `inner` lies inside `outer`, `margin` pixels clear of its edges.
void ExpectInside(const Box& inner, const Box& outer, std::int64_t margin,
                  const std::string& what) {
  ASSERT_FALSE(inner.Empty()) << what << ": no ink";
  EXPECT_TRUE(inner.left >= outer.left + margin && inner.right <= outer.right - margin &&
              inner.top >= outer.top + margin && inner.bottom <= outer.bottom - margin)
      << what << ": " << inner << " is not inside " << outer;
}

// The shapes of desktop players have: wide, 4:3, a handheld and a turned
// monitor.
constexpr Screen kDesktops[] = {{1920, 1080}, {1024, 768}, {1280, 800}, {1080, 1920}};

// The row of the face at the middle of a band: the plain stretch around the
// panel's centre, up to the rim or anything else drawn on the picture.
Box PlainStretch(const Snapshot& base, std::int64_t y, std::int64_t centre) {
  const Pixel face = base.At(centre, y);
  Box stretch{centre, y, centre, y};
  while (stretch.left > 0 && Difference(base.At(stretch.left - 1, y), face) <= 40) --stretch.left;
  while (stretch.right < base.width - 1 && Difference(base.At(stretch.right + 1, y), face) <= 40)
    ++stretch.right;
  return stretch;
}

// A panel shown on the screen: its sprite, the picture it was copied from
// and where it is.
struct PanelOnScreen {
  const char* what;
  int sprite, base;
  Shown shown;
};

class PanelPixels : public ::testing::TestWithParam<std::tuple<Screen, std::string>> {
 protected:
  void SetUp() override {
    const std::string pack = std::string(ORL_BIN_DIR) + "/Orlimen.data";
    if (!std::filesystem::exists(pack)) GTEST_SKIP() << pack << " has not been built";
    test::TestGameOptions options;
    options.packFile = pack;
    options.host.renderFrames = false;  // the pictures themselves are checked
    options.host.desktop = {screen().width, screen().height};
    options.host.environment["LANG"] = std::get<1>(GetParam()) + ".UTF-8";
    t_ = std::make_unique<TestGame>(options);
    t_->host->MoveMouse(0, 0);  // on no button
    t_->ToMainMenu();
    ASSERT_EQ(game().shell.ScreenState, MainMenu);
    ASSERT_EQ(game().settings.Language, std::get<1>(GetParam()));
  }

  Screen screen() const { return std::get<0>(GetParam()); }
  bool Handheld() const {
    return screen().width == kHandheldWidth && screen().height == kHandheldHeight;
  }
  Game& game() { return *t_->game; }
  std::string Text(const char* key) { return game().languages.Text(key); }

  // A sprite's pixels, read once while the sprite stays as it is.
  const Snapshot& Snap(int sprite) {
    auto [it, added] = snapshots_.try_emplace(sprite);
    if (added) {
      it->second.width = game().sprites().PixelWidth(sprite);
      it->second.height = game().sprites().PixelHeight(sprite);
      it->second.pixels = t_->host->SpritePixels(sprite);
    }
    return it->second;
  }
  // Where a sprite differs from the picture it was copied from.
  const Mask& InkOf(int sprite, int base) {
    auto [it, added] = inks_.try_emplace({sprite, base});
    if (added) it->second = Ink(Snap(sprite), Snap(base));
    return it->second;
  }
  // After sprites were drawn anew: one, or all of them.
  void Forget(int sprite) {
    snapshots_.erase(sprite);
    std::erase_if(inks_, [sprite](const auto& ink) { return ink.first.first == sprite; });
  }
  void Forget() {
    snapshots_.clear();
    inks_.clear();
  }

  // Opens a screen and lets its panel come to rest.
  void OpenAndRest(const std::function<void(Game&)>& open, const PanelState& panel) {
    Forget();
    open(game());
    ASSERT_TRUE(t_->RunUntil([&panel](Game&) { return panel.SlideCounter == 0; }, 60));
  }
  // A result panel slid in the way the end of a board does.
  void SlideIn(PanelState& panel, std::int64_t state) {
    Forget();
    panel.SlideCounter = kSlideFrames;
    game().shell.ScreenState = state;
    ASSERT_TRUE(t_->RunUntil([&panel](Game&) { return panel.SlideCounter == 0; }, 60));
  }

  // A sprite as the display shows it at (x, y).
  Shown SpriteAt(std::int64_t x, std::int64_t y, int sprite) {
    return {x,
            y,
            game().sprites().Width(sprite),
            game().sprites().Height(sprite),
            game().sprites().PixelWidth(sprite),
            game().sprites().PixelHeight(sprite)};
  }
  Shown PanelAt(const PanelState& panel, int sprite) { return SpriteAt(panel.X, panel.Y, sprite); }

  void ExpectOnScreen(const Box& box, const std::string& what) {
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right < screen().width &&
                box.bottom < screen().height)
        << what << " " << box << " is not on the " << screen().width << " x " << screen().height
        << " screen";
  }

  // The smallest letters of every line drawn on a picture, in screen pixels.
  void ExpectLegible(int sprite, int base, const Shown& shown, const std::string& what) {
    if (!Handheld()) return;
    const Mask& ink = InkOf(sprite, base);
    for (const Box& band : ink.Lines()) {
      const double letter =
          static_cast<double>(CommonLetterHeight(ink, band)) * shown.ScaleY();
      EXPECT_GE(letter, kLegibleLetter)
          << what << ": the letters of the line at " << band << " are " << letter
          << " pixels tall on the screen";
    }
  }

  void CheckPanel(const PanelOnScreen& panel);
  // A panel with labelled buttons whose slot i shows firstSprite + 2(i - 1)
  // and lit the sprite after it.
  template <int N>
  PanelOnScreen CheckButtonPanel(const char* what, int sprite, int base, const PanelState& state,
                                 const ButtonTable<N>& buttons, int count, int firstSprite) {
    const PanelOnScreen panel{what, sprite, base, PanelAt(state, sprite)};
    CheckPanel(panel);
    for (int i = 1; i <= count; ++i)
      CheckButton(buttons[i], {firstSprite + 2 * (i - 1), firstSprite + 2 * (i - 1) + 1},
                  std::string(what) + " button " + std::to_string(i));
    return panel;
  }
  void CheckButton(const ButtonRecord& button, std::initializer_list<int> sprites,
                   const std::string& what);
  Box CheckMark(const ButtonRecord& area, const PanelOnScreen& panel, std::int64_t plainColumn,
                const std::string& what);
  void CheckTitle(const PanelOnScreen& panel, const Box& closeMark);

  void CheckMainMenu();
  void CheckSettings();
  void CheckQuickGame();
  void CheckLevelSelect();
  // A panel with a close mark on its awning.
  void CheckClosingPanel(const char* what, const std::function<void(Game&)>& open, PanelState& state,
                    const ButtonRecord& close, int sprite, int base);
  void CheckQuit();
  void CheckGetReadyAndLevelLabels();
  void CheckInGame();
  void CheckResults();
  void CheckGameComplete();

  std::unique_ptr<TestGame> t_;
  std::map<int, Snapshot> snapshots_;
  std::map<std::pair<int, int>, Mask> inks_;
};

// Every panel at rest: on the screen, its texts whole on its card and
// legible.
void PanelPixels::CheckPanel(const PanelOnScreen& panel) {
  const Snapshot& base = Snap(panel.base);
  const Box card = Solid(base);
  ExpectOnScreen(panel.shown.ToScreen(card), std::string(panel.what) + " panel");
  const Box ink = InkOf(panel.sprite, panel.base).All();
  ExpectInside(ink, card, 2, std::string(panel.what) + " texts on the card");
  ExpectLegible(panel.sprite, panel.base, panel.shown, panel.what);
}

// A labelled button's sprites: their labels whole, on the pill and legible;
// the button at rest reacts on the pill and nowhere else, on the screen.
void PanelPixels::CheckButton(const ButtonRecord& button, std::initializer_list<int> sprites,
                              const std::string& what) {
  const Snapshot& pillPicture = Snap(SpriteButtonTemplate);
  const Box pill = Solid(pillPicture);
  ASSERT_FALSE(pill.Empty());
  for (int sprite : sprites) {
    const Snapshot& drawn = Snap(sprite);
    const Box ink = InkOf(sprite, SpriteButtonTemplate).All();
    ExpectInside(ink, drawn.Whole(), 1, what + " label in its picture");
    ExpectInside(ink, pill, 2, what + " label on its pill");
    ExpectLegible(sprite, SpriteButtonTemplate, SpriteAt(button.X, button.Y, sprite), what);
  }
  const Box drawnPill = SpriteAt(button.X, button.Y, *sprites.begin()).ToScreen(pill);
  ExpectSameBox(Reacting(button), drawnPill, what);
  ExpectOnScreen(Reacting(button), what);
}

// A round mark printed on a panel picture: found against the plain panel
// beside it (its mirror image, or a plain column of the same rows); it
// reacts where it is drawn, looks round on screen, is on the screen and
// lies on the card, not on its rim.
Box PanelPixels::CheckMark(const ButtonRecord& area, const PanelOnScreen& panel,
                           std::int64_t plainColumn, const std::string& what) {
  const Snapshot& base = Snap(panel.base);
  const std::int64_t w = base.width, h = base.height;
  const Box guess = panel.shown.ToPicture(area);
  const Box window{std::max<std::int64_t>(guess.left - 30, 0),
                   std::max<std::int64_t>(guess.top - 30, 0), std::min(guess.right + 30, w - 1),
                   std::min(guess.bottom + 30, h - 1)};
  Box mark;
  for (std::int64_t y = window.top; y <= window.bottom; ++y)
    for (std::int64_t x = window.left; x <= window.right; ++x) {
      const std::int64_t plainX = plainColumn >= 0 ? plainColumn : w - 1 - x;
      if (Difference(base.At(x, y), base.At(plainX, y)) > kMarkEdge) mark.Add(x, y);
    }
  EXPECT_FALSE(mark.Empty()) << what << ": no mark near " << guess;
  if (mark.Empty()) return mark;
  EXPECT_TRUE(mark.left > window.left && mark.right < window.right && mark.top > window.top &&
              mark.bottom < window.bottom)
      << what << ": the mark " << mark << " is not where it reacts " << guess;
  const Box onScreen = panel.shown.ToScreen(mark);
  ExpectSameBox(Reacting(area), onScreen, what);
  EXPECT_NEAR(onScreen.right - onScreen.left, onScreen.bottom - onScreen.top, 2)
      << what << " is not round on screen: " << onScreen;
  ExpectOnScreen(onScreen, what);
  // Not on the card's rim: the rim is as wide on the right as on the left,
  // where no mark covers it.
  const Box card = Solid(base);
  const std::int64_t row = (mark.top + mark.bottom) / 2;
  const Pixel rim = base.At(card.left + 6, row);
  std::int64_t inner = card.left + 6;
  while (inner < card.right && Difference(base.At(inner + 1, row), rim) <= 50) ++inner;
  EXPECT_LE(mark.right, card.right - (inner - card.left))
      << what << ": the mark " << mark << " lies on the rim of the card " << card;
  return mark;
}

// A title keeps inside its awning: clear of the awning's top edge and of
// the close mark beside it by at least what the English layout leaves.
void PanelPixels::CheckTitle(const PanelOnScreen& panel, const Box& closeMark) {
  const Snapshot& base = Snap(panel.base);
  const std::vector<Box> bands = InkOf(panel.sprite, panel.base).Bands();
  ASSERT_FALSE(bands.empty()) << panel.what << ": no title";
  const Box& title = bands.front();
  // The awning's top edge above the title: the first sharp change of colour
  // going up from the title's middle, beside the title.
  const std::int64_t column = std::max<std::int64_t>(title.left - 6, 0);
  std::int64_t top = (title.top + title.bottom) / 2;
  while (top > 0 && Difference(base.At(column, top - 1), base.At(column, top)) <= 24) --top;
  EXPECT_GE(title.top - top, kTitleTopGap)
      << panel.what << ": the title " << title << " comes near the awning's top edge at row "
      << top;
  if (closeMark.Empty()) return;
  EXPECT_GE(closeMark.left - title.right - 1, kTitleMarkGap)
      << panel.what << ": the title " << title << " comes near the close mark " << closeMark;
}

void PanelPixels::CheckMainMenu() {
  MenuState& m = game().menus;
  CheckTitle(CheckButtonPanel("main menu", SpriteMainMenuPanel, SpriteMainMenuBase, m.MainMenu,
                              m.MainMenuButtons, 6, SpriteMainMenuButtons),
             Box{});
}

void PanelPixels::CheckSettings() {
  SettingsScreenState& s = game().menus.Settings;
  OpenAndRest(OpenSettings, s.Panel);
  const PanelOnScreen panel{"settings", SpriteSettingsPanel, SpriteSettingsBase,
                            PanelAt(s.Panel, SpriteSettingsPanel)};
  CheckPanel(panel);
  CheckTitle(panel, Box{});
  const Snapshot& slotPicture = Snap(SpriteSettingsTemplate);
  const Box slot = Solid(slotPicture);
  ASSERT_FALSE(slot.Empty());
  // The studs at the ends of the slot, on its middle row.
  const std::int64_t middle = (slot.top + slot.bottom) / 2;
  const Box face = PlainStretch(slotPicture, middle, slotPicture.width / 2);

  std::vector<std::int64_t> rows;
  for (int sprite = 78; sprite <= 91; ++sprite) rows.push_back(sprite);
  for (const ResolutionRow& r : s.ResolutionRows)
    rows.insert(rows.end(), {r.NormalSprite, r.HoverSprite, r.FadedSprite});
  for (const LanguageButton& b : s.LanguageButtons)
    rows.insert(rows.end(), {b.NormalSprite, b.HoverSprite});
  ASSERT_EQ(s.LanguageButtons.size(), test::ShippedLanguages().size());
  const Shown shownRow = SpriteAt(s.SettingsButtons[1].X, s.SettingsButtons[1].Y,
                                  static_cast<int>(s.LanguageButtons.front().NormalSprite));
  for (std::int64_t row : rows) {
    const int sprite = static_cast<int>(row);
    const std::string what = "settings row sprite " + std::to_string(sprite);
    const Snapshot& drawn = Snap(sprite);
    const Mask& mask = InkOf(sprite, SpriteSettingsTemplate);
    const Box ink = mask.All();
    ExpectInside(ink, drawn.Whole(), 1, what);
    ExpectInside(ink, slot, 2, what + " on its slot");
    // Label and value keep apart, and clear of the studs.
    std::int64_t gap = 0, longest = 0;
    for (std::int64_t x = ink.left; x <= ink.right; ++x) {
      bool any = false;
      for (std::int64_t y = ink.top; y <= ink.bottom && !any; ++y) any = mask.At(x, y);
      gap = any ? 0 : gap + 1;
      longest = std::max(longest, gap);
    }
    EXPECT_GE(longest, 20) << what << ": label and value run together";
    EXPECT_GE(std::min(ink.left - face.left, face.right - ink.right), kTextStudGap)
        << what << ": the texts " << ink << " come near the studs beside " << face;
    ExpectLegible(sprite, SpriteSettingsTemplate, shownRow, what);
  }
  for (int i = 1; i <= 5; ++i) {
    const ButtonRecord& r = s.SettingsButtons[i];
    ExpectSameBox(Reacting(r), SpriteAt(r.X, r.Y, static_cast<int>(r.Sprite)).ToScreen(slot),
                  "settings row " + std::to_string(i));
    ExpectOnScreen(Reacting(r), "settings row " + std::to_string(i));
  }
  const std::int64_t plain = 300;  // left of the flourish, right of apply
  CheckMark(s.SettingsButtons[6], panel, plain, "settings apply");
  CheckMark(s.SettingsButtons[7], panel, plain, "settings cancel");
}

constexpr std::int64_t kMirror = -1;

void PanelPixels::CheckQuickGame() {
  MenuState& m = game().menus;
  OpenAndRest(OpenQuickGame, m.QuickGame);
  const PanelOnScreen panel =
      CheckButtonPanel("quick game", SpriteQuickGamePanel, SpriteQuickGameBase, m.QuickGame,
                       m.QuickGameButtons, 4, SpriteQuickGameButtons);
  CheckTitle(panel, CheckMark(m.QuickGameButtons[5], panel, kMirror, "quick game close"));
}

void PanelPixels::CheckLevelSelect() {
  MenuState& m = game().menus;
  CheckClosingPanel("level select", OpenLevelSelect, m.LevelSelect, m.LevelSelectBackArea[1],
                    SpriteLevelSelectPanel, SpriteLevelSelectBase);
  // Level 1's number and star row keep on its cell's face, clear of its rim:
  // the face reaches from the cell's middle to where its colour changes
  // sharply.
  const Snapshot& base = Snap(SpriteLevelSelectBase);
  const LevelRecord& first = game().levels.At(0, 0);
  constexpr std::int64_t kCell = 192;
  const Box cell{first.PanelX, first.PanelY, first.PanelX + kCell - 1, first.PanelY + kCell - 1};
  const std::int64_t middleX = (cell.left + cell.right) / 2;
  Box face{middleX, (cell.top + cell.bottom) / 2, middleX, (cell.top + cell.bottom) / 2};
  while (face.bottom < cell.bottom &&
         Difference(base.At(middleX, face.bottom + 1), base.At(middleX, face.bottom)) <= 24)
    ++face.bottom;
  const Mask& ink = InkOf(SpriteLevelSelectPanel, SpriteLevelSelectBase);
  Box inCell;
  for (std::int64_t y = cell.top; y <= cell.bottom; ++y)
    for (std::int64_t x = cell.left; x <= cell.right; ++x)
      if (ink.At(x, y)) inCell.Add(x, y);
  ASSERT_FALSE(inCell.Empty()) << "level 1 shows nothing";
  EXPECT_LE(inCell.bottom, face.bottom - 4)
      << "level 1's stars " << inCell << " hang over the cell's face, which ends at row "
      << face.bottom;
}

void PanelPixels::CheckClosingPanel(const char* what, const std::function<void(Game&)>& open,
                               PanelState& state, const ButtonRecord& close, int sprite,
                               int base) {
  OpenAndRest(open, state);
  const PanelOnScreen panel{what, sprite, base, PanelAt(state, sprite)};
  CheckPanel(panel);
  CheckTitle(panel, CheckMark(close, panel, kMirror, std::string(what) + " close"));
}

void PanelPixels::CheckQuit() {
  MenuState& m = game().menus;
  OpenAndRest(OpenQuitConfirm, m.Quit);
  const PanelOnScreen panel{"quit", SpriteQuitPanel, SpriteQuitBase,
                            PanelAt(m.Quit, SpriteQuitPanel)};
  CheckPanel(panel);
  CheckTitle(panel, Box{});
  const std::int64_t plain = Snap(SpriteQuitBase).width / 2;  // between the marks
  const Box yes = CheckMark(m.QuitAreas[1], panel, plain, "YES");
  const Box no = CheckMark(m.QuitAreas[2], panel, plain, "NO");
  const Box question = InkOf(SpriteQuitPanel, SpriteQuitBase).Within(200, INT64_MAX);
  ASSERT_FALSE(question.Empty());
  EXPECT_LT(question.bottom, std::min(yes.top, no.top) - 8) << "question " << question;
}

void PanelPixels::CheckGetReadyAndLevelLabels() {
  std::vector<std::string> subtitles = {FillPlaceholder(Text("tGetReadyLEVEL"), "25")};
  std::vector<std::string> labels = {"25"};
  for (const char* d : {"EASY", "MEDIUM", "HARD", "INSANE"}) {
    subtitles.push_back(Text((std::string("tGetReady") + d).c_str()));
    labels.push_back(Text((std::string("tGuiLevel") + d).c_str()));
  }
  const Snapshot& readyBase = Snap(SpriteGetReadyBase);
  for (const std::string& subtitle : subtitles) {
    BuildGetReady(game(), subtitle);
    Forget(SpriteGetReadyPanel);
    const PanelState& ready = game().play.GetReadyPanel;
    const std::int64_t restY = game().layout.ScreenHeight + 1 - kSlideFrames * ready.SlideStep;
    CheckPanel({"get ready", SpriteGetReadyPanel, SpriteGetReadyBase,
                SpriteAt(ready.X, restY, SpriteGetReadyPanel)});
    ExpectInside(InkOf(SpriteGetReadyPanel, SpriteGetReadyBase).All(), Solid(readyBase), 2,
                 "get ready, " + subtitle);
  }
  const Snapshot& labelBase = Snap(SpriteLevelPanelBase);
  const Layout& l = game().layout;
  for (const std::string& label : labels) {
    BuildLevelLabel(game(), label);
    Forget(SpriteLevelPanel);
    ExpectInside(InkOf(SpriteLevelPanel, SpriteLevelPanelBase).All(), Solid(labelBase), 8,
                 "level label " + label);
    ExpectLegible(SpriteLevelPanel, SpriteLevelPanelBase,
                  SpriteAt(l.LevelPanelX, l.LevelPanelY, SpriteLevelPanel),
                  "level label " + label);
  }
}

void PanelPixels::CheckInGame() {
  MenuState& m = game().menus;
  game().play.GameMode = 1;
  StartBoard(game());
  ASSERT_TRUE(t_->RunUntil([](Game& g) { return g.shell.ScreenState == Playing; }, 400));
  OpenAndRest(OpenInGameMenu, m.InGameMenu);
  CheckTitle(CheckButtonPanel("in-game menu", SpriteInGameMenuPanel, SpriteInGameMenuBase,
                              m.InGameMenu, m.InGameButtons, 3, SpriteInGameButtons),
             Box{});

  OpenAndRest(OpenInGameQuitConfirm, m.InGameQuit);
  const PanelOnScreen quit{"in-game quit", SpriteQuitPanel, SpriteQuitBase,
                           PanelAt(m.InGameQuit, SpriteQuitPanel)};
  CheckPanel(quit);
  const std::int64_t plain = Snap(SpriteQuitBase).width / 2;
  CheckMark(m.InGameQuitAreas[1], quit, plain, "in-game YES");
  CheckMark(m.InGameQuitAreas[2], quit, plain, "in-game NO");
}

void PanelPixels::CheckResults() {
  PlayState& play = game().play;
  BuildLevelFinished(game(), 2, 1);
  SlideIn(play.FinishedPanel, LevelFinished);
  const PanelOnScreen finished{"level finished", SpriteFinishedPanel, SpriteFinishedBase,
                               PanelAt(play.FinishedPanel, SpriteFinishedPanel)};
  CheckPanel(finished);
  CheckTitle(finished, Box{});
  CheckButton(play.FinishedButtons[1], {59, 60, 61}, "NEXT");
  CheckButton(play.FinishedButtons[2], {62, 63}, "RETRY");
  CheckButton(play.FinishedButtons[3], {64, 65}, "level result MENU");

  BuildQuickFinished(game(), 3, 297, 1);
  SlideIn(play.QuickFinishedPanel, QuickGameFinished);
  const PanelOnScreen quick{"quick game finished", SpriteQuickFinishedPanel,
                            SpriteQuickFinishedBase,
                            PanelAt(play.QuickFinishedPanel, SpriteQuickFinishedPanel)};
  CheckPanel(quick);
  CheckButton(play.QuickFinishedButtons[1], {66, 67}, "quick result RETRY");
  CheckButton(play.QuickFinishedButtons[2], {68, 69}, "quick result MENU");
  // The tile count fits the plain panel between the stars and RETRY.
  const Snapshot& base = Snap(SpriteQuickFinishedBase);
  const std::vector<Box> bands = InkOf(SpriteQuickFinishedPanel, SpriteQuickFinishedBase).Bands();
  ASSERT_EQ(bands.size(), 3u) << "title, stars and the tile count";
  const Box& tiles = bands[2];
  for (std::int64_t y = tiles.top; y <= tiles.bottom; ++y) {
    const Box plain = PlainStretch(base, y, base.width / 2);
    ASSERT_TRUE(tiles.left >= plain.left + 8 && tiles.right <= plain.right - 8)
        << "\"" << FillPlaceholder(Text("tFinishedTILES"), "297") << "\" " << tiles
        << " does not fit the plain panel " << plain << " at row " << y;
  }
  EXPECT_LT(quick.shown.ToScreen(tiles).bottom, play.QuickFinishedButtons[1].Top)
      << "the count runs into RETRY";
}

void PanelPixels::CheckGameComplete() {
  for (int n = 0; n < 25; ++n) game().levels.At(n % 5, n / 5).BestStars = n == 0 ? 2 : 3;  // 74
  PlayState& play = game().play;
  OpenAndRest(OpenGameComplete, play.GameCompletePanel);
  const PanelOnScreen panel{"game complete", SpriteGameCompletePanel, SpriteGameCompleteBase,
                            PanelAt(play.GameCompletePanel, SpriteGameCompletePanel)};
  CheckPanel(panel);
  CheckTitle(panel, CheckMark(play.GameCompleteClose, panel, kMirror, "game complete close"));
  const Snapshot& base = Snap(SpriteGameCompleteBase);
  const std::vector<Box> bands = InkOf(SpriteGameCompletePanel, SpriteGameCompleteBase).Bands();
  // The title, then the five lines (the last two may touch: a tail of one
  // meets an accent of the next).
  ASSERT_GE(bands.size(), 5u) << "the title and the lines";
  ASSERT_LE(bands.size(), 6u) << "the title and the lines";
  for (std::size_t i = 1; i < bands.size(); ++i) {
    const Box& line = bands[i];
    for (std::int64_t y = line.top - 6; y <= line.bottom + 6; ++y) {
      const Box plain = PlainStretch(base, y, base.width / 2);
      ASSERT_TRUE(line.left - 6 >= plain.left && line.right + 6 <= plain.right)
          << "line " << i << " " << line << " runs into what is drawn beside it at row " << y
          << " (plain " << plain << ")";
    }
  }
}

TEST_P(PanelPixels, EveryPanelOnTheScreenWholeLegibleAndReactingWhereDrawn) {
  MenuState& m = game().menus;
  CheckMainMenu();
  CheckSettings();
  CheckQuickGame();
  CheckLevelSelect();
  CheckClosingPanel("help", OpenHelp, m.Help, m.HelpBackArea[1], SpriteHelpPanel,
                    SpriteHelpBase);
  CheckClosingPanel("credits", OpenCredits, m.Credits, m.CreditsBackArea[1], SpriteCreditsPanel,
                    SpriteCreditsBase);
  CheckQuit();
  CheckGetReadyAndLevelLabels();
  CheckInGame();
  CheckResults();
  CheckGameComplete();
}

std::string Name(const ::testing::TestParamInfo<std::tuple<Screen, std::string>>& info) {
  const Screen s = std::get<0>(info.param);
  return std::to_string(s.width) + "x" + std::to_string(s.height) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PanelPixels,
                         ::testing::Combine(::testing::ValuesIn(kDesktops),
                                            ::testing::ValuesIn(test::ShippedLanguages())),
                         Name);

}  // namespace
}  // namespace orl
