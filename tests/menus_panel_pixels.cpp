// Every panel in every language, built by the game from the built data pack
// and checked from the pixels at two screen sizes: every label whole and on
// its pill or slot, titles clear of close marks, the result lines within
// their space with the largest tile count, the game-complete lines clear of
// the decorations, and every button and mark reacting exactly where it is
// drawn (found in the pictures, not taken from the layout's numbers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "display/AssetNumbers.h"
#include "game/FillPlaceholder.h"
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
  void Add(std::int64_t x, std::int64_t y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  bool Overlaps(const Box& o) const {
    return !Empty() && !o.Empty() && left <= o.right && o.left <= right && top <= o.bottom &&
           o.top <= bottom;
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

struct Screen {
  std::int64_t width, height;
};

// A sprite's own pixels, taken at once: looking at them one call at a time
// would cost most of the test's time.
struct Snapshot {
  std::int64_t width = 0, height = 0;
  std::vector<Pixel> pixels;
  Pixel At(std::int64_t x, std::int64_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<std::size_t>(y * width + x)];
  }
};

class Pictures {
 public:
  explicit Pictures(TestGame& t) : t_(t) {}
  Pixel At(int sprite, std::int64_t x, std::int64_t y) const {
    return t_.host->SpritePixel(sprite, x, y);
  }
  std::int64_t Width(int sprite) const { return t_.game->sprites().PixelWidth(sprite); }
  std::int64_t Height(int sprite) const { return t_.game->sprites().PixelHeight(sprite); }
  Snapshot Take(int sprite) const {
    Snapshot s{Width(sprite), Height(sprite), t_.host->SpritePixels(sprite)};
    if (s.pixels.size() != static_cast<std::size_t>(s.width * s.height)) s = {};
    return s;
  }

  // Where `drawn` differs from `base` (a copy of it with texts drawn), within
  // rows top..bottom.
  Box Ink(int drawn, int base, std::int64_t top = 0, std::int64_t bottom = INT64_MAX) const {
    return InkOf(Take(drawn), Take(base), top, bottom);
  }
  // The rows of a picture's ink, in bands separated by rows without ink.
  std::vector<Box> InkBands(int drawn, int base) const {
    const Snapshot d = Take(drawn), b = Take(base);
    std::vector<Box> bands;
    bool open = false;
    for (std::int64_t y = 0; y < d.height; ++y) {
      Box row = InkOf(d, b, y, y);
      if (row.Empty()) {
        open = false;
        continue;
      }
      if (!open) bands.push_back(Box{});
      open = true;
      bands.back().Add(row.left, y);
      bands.back().Add(row.right, y);
    }
    return bands;
  }
  // The solid part of a picture (alpha at least half).
  Box Solid(int sprite) const {
    const Snapshot s = Take(sprite);
    Box box;
    for (std::int64_t y = 0; y < s.height; ++y)
      for (std::int64_t x = 0; x < s.width; ++x)
        if ((s.At(x, y) >> 24) >= 128) box.Add(x, y);
    return box;
  }

 private:
  static Box InkOf(const Snapshot& drawn, const Snapshot& base, std::int64_t top,
                   std::int64_t bottom) {
    Box box;
    bottom = std::min(bottom, drawn.height - 1);
    for (std::int64_t y = std::max<std::int64_t>(top, 0); y <= bottom; ++y)
      for (std::int64_t x = 0; x < drawn.width; ++x)
        if (Difference(drawn.At(x, y), base.At(x, y)) > kInk) box.Add(x, y);
    return box;
  }

  TestGame& t_;
};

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
      << what << ": ink " << inner << " is not inside " << outer;
}

constexpr Screen kScreens[] = {{1920, 1080}, {1024, 768}};

class PanelPixels : public ::testing::TestWithParam<std::tuple<Screen, std::string>> {
 protected:
  void SetUp() override {
    const std::string pack = std::string(ORL_BIN_DIR) + "/Orlimen.data";
    if (!std::filesystem::exists(pack)) GTEST_SKIP() << pack << " has not been built";
    test::TestGameOptions options;
    options.packFile = pack;
    options.host.renderFrames = false;  // the pictures themselves are checked
    options.host.desktop = {std::get<0>(GetParam()).width, std::get<0>(GetParam()).height};
    options.host.environment["LANG"] = std::get<1>(GetParam()) + ".UTF-8";
    t_ = std::make_unique<TestGame>(options);
    t_->host->MoveMouse(0, 0);  // on no button
    t_->ToMainMenu();
    ASSERT_EQ(game().shell.ScreenState, MainMenu);
    ASSERT_EQ(game().settings.Language, std::get<1>(GetParam()));
  }

  Game& game() { return *t_->game; }
  Pictures pictures() { return Pictures(*t_); }
  std::string Text(const char* key) { return game().languages.Text(key); }

  // Opens a screen and lets its panel come to rest.
  void OpenAndRest(const std::function<void(Game&)>& open, const PanelState& panel) {
    open(game());
    ASSERT_TRUE(t_->RunUntil([&panel](Game&) { return panel.SlideCounter == 0; }, 60));
  }
  // A result panel slid in the way the end of a board does.
  void SlideIn(PanelState& panel, std::int64_t state) {
    panel.SlideCounter = kSlideFrames;
    game().shell.ScreenState = state;
    ASSERT_TRUE(t_->RunUntil([&panel](Game&) { return panel.SlideCounter == 0; }, 60));
  }

  // A labelled button's sprites: their labels whole and on the pill; the
  // button at rest reacts on the pill and nowhere else.
  void CheckButton(const ButtonRecord& button, std::initializer_list<int> sprites,
                   const std::string& what) {
    Pictures p = pictures();
    const Box pill = p.Solid(SpriteButtonTemplate);
    ASSERT_FALSE(pill.Empty());
    for (int sprite : sprites) {
      const Box ink = p.Ink(sprite, SpriteButtonTemplate);
      const Box picture{0, 0, p.Width(sprite) - 1, p.Height(sprite) - 1};
      ExpectInside(ink, picture, 1, what + " label in its picture");
      ExpectInside(ink, pill, 2, what + " label on its pill");
    }
    ExpectSameBox(Reacting(button), SpriteAt(button.X, button.Y, *sprites.begin()).ToScreen(pill),
                  what);
  }

  // A round mark printed on a panel picture: found against the plain panel
  // beside it (its mirror image, or a plain column of the same rows); it
  // reacts where it is drawn and looks round on screen.
  Box CheckMark(const ButtonRecord& area, int base, const Shown& panel, std::int64_t plainColumn,
                const std::string& what) {
    Pictures p = pictures();
    const std::int64_t w = p.Width(base), h = p.Height(base);
    const Box guess = panel.ToPicture(area);
    const Box window{std::max<std::int64_t>(guess.left - 30, 0),
                     std::max<std::int64_t>(guess.top - 30, 0), std::min(guess.right + 30, w - 1),
                     std::min(guess.bottom + 30, h - 1)};
    Box mark;
    for (std::int64_t y = window.top; y <= window.bottom; ++y)
      for (std::int64_t x = window.left; x <= window.right; ++x) {
        const std::int64_t plainX = plainColumn >= 0 ? plainColumn : w - 1 - x;
        if (Difference(p.At(base, x, y), p.At(base, plainX, y)) > kMarkEdge) mark.Add(x, y);
      }
    EXPECT_FALSE(mark.Empty()) << what << ": no mark near " << guess;
    if (mark.Empty()) return mark;
    EXPECT_TRUE(mark.left > window.left && mark.right < window.right && mark.top > window.top &&
                mark.bottom < window.bottom)
        << what << ": the mark " << mark << " is not where it reacts " << guess;
    const Box onScreen = panel.ToScreen(mark);
    ExpectSameBox(Reacting(area), onScreen, what);
    EXPECT_NEAR(onScreen.right - onScreen.left, onScreen.bottom - onScreen.top, 2)
        << what << " is not round on screen: " << onScreen;
    return mark;
  }

  // The title drawn on a panel keeps clear of the panel's close mark.
  void CheckTitleClear(int sprite, int base, const Box& mark, const std::string& what) {
    const Box title = pictures().Ink(sprite, base, 0, mark.bottom + 20);
    ASSERT_FALSE(title.Empty()) << what;
    EXPECT_LT(title.right, mark.left - 8) << what << ": title " << title << ", close mark " << mark;
  }

  // A sprite as the display shows it at (x, y).
  Shown SpriteAt(std::int64_t x, std::int64_t y, int sprite) {
    return {x,
            y,
            game().sprites().Width(sprite),
            game().sprites().Height(sprite),
            pictures().Width(sprite),
            pictures().Height(sprite)};
  }
  Shown PanelAt(const PanelState& panel, int sprite) { return SpriteAt(panel.X, panel.Y, sprite); }

  void CheckMenuButtons();
  void CheckSettings();
  void CheckCloseMarks();
  void CheckQuitMarks();
  void CheckTileCount();
  void CheckGameComplete();
  void CheckGetReadyAndLevelLabels();
  void CheckPanelTexts();

  std::unique_ptr<TestGame> t_;
};

void PanelPixels::CheckMenuButtons() {
  MenuState& m = game().menus;
  for (int i = 1; i <= 6; ++i)
    CheckButton(m.MainMenuButtons[i], {41 + 2 * (i - 1), 42 + 2 * (i - 1)},
                "main menu button " + std::to_string(i));

  OpenAndRest(OpenQuickGame, m.QuickGame);
  for (int i = 1; i <= 4; ++i)
    CheckButton(m.QuickGameButtons[i], {70 + 2 * (i - 1), 71 + 2 * (i - 1)},
                "quick game button " + std::to_string(i));

  game().play.GameMode = 1;
  StartBoard(game());
  ASSERT_TRUE(t_->RunUntil([](Game& g) { return g.shell.ScreenState == Playing; }, 400));
  OpenAndRest(OpenInGameMenu, m.InGameMenu);
  for (int i = 1; i <= 3; ++i)
    CheckButton(m.InGameButtons[i], {53 + 2 * (i - 1), 54 + 2 * (i - 1)},
                "in-game menu button " + std::to_string(i));

  PlayState& play = game().play;
  BuildLevelFinished(game(), 2, 1);
  SlideIn(play.FinishedPanel, LevelFinished);
  CheckButton(play.FinishedButtons[1], {59, 60, 61}, "NEXT");
  CheckButton(play.FinishedButtons[2], {62, 63}, "RETRY");
  CheckButton(play.FinishedButtons[3], {64, 65}, "level result MENU");

  BuildQuickFinished(game(), 3, 297, 1);
  SlideIn(play.QuickFinishedPanel, QuickGameFinished);
  CheckButton(play.QuickFinishedButtons[1], {66, 67}, "quick result RETRY");
  CheckButton(play.QuickFinishedButtons[2], {68, 69}, "quick result MENU");
}

void PanelPixels::CheckSettings() {
  SettingsScreenState& s = game().menus.Settings;
  OpenAndRest(OpenSettings, s.Panel);
  Pictures p = pictures();
  const Box slot = p.Solid(SpriteSettingsTemplate);
  ASSERT_FALSE(slot.Empty());

  std::vector<std::int64_t> rows;
  for (int sprite = 78; sprite <= 91; ++sprite) rows.push_back(sprite);
  for (const ResolutionRow& r : s.ResolutionRows)
    rows.insert(rows.end(), {r.NormalSprite, r.HoverSprite, r.FadedSprite});
  for (const LanguageButton& b : s.LanguageButtons)
    rows.insert(rows.end(), {b.NormalSprite, b.HoverSprite});
  ASSERT_EQ(s.LanguageButtons.size(), test::ShippedLanguages().size());
  for (std::int64_t row : rows) {
    const int sprite = static_cast<int>(row);
    const std::string what = "settings row sprite " + std::to_string(sprite);
    const Box ink = p.Ink(sprite, SpriteSettingsTemplate);
    ExpectInside(ink, {0, 0, p.Width(sprite) - 1, p.Height(sprite) - 1}, 1, what);
    ExpectInside(ink, slot, 2, what + " on its slot");
    // Label and value keep apart.
    const Snapshot drawn = p.Take(sprite), base = p.Take(SpriteSettingsTemplate);
    std::int64_t gap = 0, longest = 0;
    for (std::int64_t x = ink.left; x <= ink.right; ++x) {
      bool any = false;
      for (std::int64_t y = ink.top; y <= ink.bottom && !any; ++y)
        any = Difference(drawn.At(x, y), base.At(x, y)) > kInk;
      gap = any ? 0 : gap + 1;
      longest = std::max(longest, gap);
    }
    EXPECT_GE(longest, 20) << what << ": label and value run together";
  }
  for (int i = 1; i <= 5; ++i) {
    const ButtonRecord& r = s.SettingsButtons[i];
    ExpectSameBox(Reacting(r), SpriteAt(r.X, r.Y, static_cast<int>(r.Sprite)).ToScreen(slot),
                  "settings row " + std::to_string(i));
  }
  const Shown panel = PanelAt(s.Panel, SpriteSettingsPanel);
  const int base = SpriteSettingsBase;
  const std::int64_t plain = 300;  // left of the flourish, right of apply
  CheckMark(s.SettingsButtons[6], base, panel, plain, "settings apply");
  CheckMark(s.SettingsButtons[7], base, panel, plain, "settings cancel");
}

void PanelPixels::CheckCloseMarks() {
  MenuState& m = game().menus;
  constexpr std::int64_t kMirror = -1;
  struct Closing {
    const char* what;
    std::function<void(Game&)> open;
    PanelState& panel;
    const ButtonRecord& area;
    int sprite, base;
  };
  const Closing panels[] = {
      {"quick game", OpenQuickGame, m.QuickGame, m.QuickGameButtons[5], SpriteQuickGamePanel,
       SpriteQuickGameBase},
      {"level select", OpenLevelSelect, m.LevelSelect, m.LevelSelectBackArea[1],
       SpriteLevelSelectPanel, SpriteLevelSelectBase},
      {"help", OpenHelp, m.Help, m.HelpBackArea[1], SpriteHelpPanel, SpriteHelpBase},
      {"credits", OpenCredits, m.Credits, m.CreditsBackArea[1], SpriteCreditsPanel,
       SpriteCreditsBase},
      {"game complete", OpenGameComplete, game().play.GameCompletePanel,
       game().play.GameCompleteClose, SpriteGameCompletePanel, SpriteGameCompleteBase},
  };
  for (const Closing& c : panels) {
    OpenAndRest(c.open, c.panel);
    const Box mark = CheckMark(c.area, c.base, PanelAt(c.panel, c.sprite), kMirror, c.what);
    if (!mark.Empty()) CheckTitleClear(c.sprite, c.base, mark, c.what);
  }
}

void PanelPixels::CheckQuitMarks() {
  MenuState& m = game().menus;
  OpenAndRest(OpenQuitConfirm, m.Quit);
  const Shown panel = PanelAt(m.Quit, SpriteQuitPanel);
  const std::int64_t plain = pictures().Width(SpriteQuitPanel) / 2;  // between the marks
  const Box yes = CheckMark(m.QuitAreas[1], SpriteQuitBase, panel, plain, "YES");
  const Box no = CheckMark(m.QuitAreas[2], SpriteQuitBase, panel, plain, "NO");
  const Box question = pictures().Ink(SpriteQuitPanel, SpriteQuitBase, 200);
  ASSERT_FALSE(question.Empty());
  EXPECT_LT(question.bottom, std::min(yes.top, no.top) - 8) << "question " << question;

  OpenAndRest(OpenInGameQuitConfirm, m.InGameQuit);
  const Shown inGame = PanelAt(m.InGameQuit, SpriteQuitPanel);
  CheckMark(m.InGameQuitAreas[1], SpriteQuitBase, inGame, plain, "in-game YES");
  CheckMark(m.InGameQuitAreas[2], SpriteQuitBase, inGame, plain, "in-game NO");
}

// The row of the face at the middle of a band: the plain stretch around the
// panel's centre, up to the rim or anything else drawn on the picture.
Box PlainStretch(const Pictures& p, int base, std::int64_t y) {
  const std::int64_t w = p.Width(base), centre = w / 2;
  const Pixel face = p.At(base, centre, y);
  Box stretch{centre, y, centre, y};
  while (stretch.left > 0 && Difference(p.At(base, stretch.left - 1, y), face) <= 40)
    --stretch.left;
  while (stretch.right < w - 1 && Difference(p.At(base, stretch.right + 1, y), face) <= 40)
    ++stretch.right;
  return stretch;
}

void PanelPixels::CheckTileCount() {
  PlayState& play = game().play;
  BuildQuickFinished(game(), 3, 297, 1);
  SlideIn(play.QuickFinishedPanel, QuickGameFinished);
  Pictures p = pictures();
  const std::vector<Box> bands = p.InkBands(SpriteQuickFinishedPanel, SpriteQuickFinishedBase);
  ASSERT_EQ(bands.size(), 3u) << "title, stars and the tile count";
  const Box& tiles = bands[2];
  for (std::int64_t y = tiles.top; y <= tiles.bottom; ++y) {
    const Box plain = PlainStretch(p, SpriteQuickFinishedBase, y);
    ASSERT_TRUE(tiles.left >= plain.left + 8 && tiles.right <= plain.right - 8)
        << "\"" << FillPlaceholder(Text("tFinishedTILES"), "297") << "\" " << tiles
        << " does not fit the plain panel " << plain << " at row " << y;
  }
  const Box onScreen = PanelAt(play.QuickFinishedPanel, SpriteQuickFinishedPanel).ToScreen(tiles);
  EXPECT_LT(onScreen.bottom, play.QuickFinishedButtons[1].Top) << "the count runs into RETRY";
}

void PanelPixels::CheckGameComplete() {
  for (int n = 0; n < 25; ++n) game().levels.At(n % 5, n / 5).BestStars = n == 0 ? 2 : 3;  // 74
  BuildGameComplete(game());
  Pictures p = pictures();
  const int base = SpriteGameCompleteBase;
  const std::vector<Box> bands = p.InkBands(SpriteGameCompletePanel, base);
  // The title, then the five lines (the last two may touch: a tail of one
  // meets an accent of the next).
  ASSERT_GE(bands.size(), 5u) << "the title and the lines";
  ASSERT_LE(bands.size(), 6u) << "the title and the lines";
  for (std::size_t i = 1; i < bands.size(); ++i) {
    const Box& line = bands[i];
    for (std::int64_t y = line.top - 6; y <= line.bottom + 6; ++y) {
      const Box plain = PlainStretch(p, base, y);
      ASSERT_TRUE(line.left - 6 >= plain.left && line.right + 6 <= plain.right)
          << "line " << i << " " << line << " runs into what is drawn beside it at row " << y
          << " (plain " << plain << ")";
    }
  }
}

void PanelPixels::CheckGetReadyAndLevelLabels() {
  Pictures p = pictures();
  std::vector<std::string> subtitles = {FillPlaceholder(Text("tGetReadyLEVEL"), "25")};
  std::vector<std::string> labels = {"25"};
  for (const char* d : {"EASY", "MEDIUM", "HARD", "INSANE"}) {
    subtitles.push_back(Text((std::string("tGetReady") + d).c_str()));
    labels.push_back(Text((std::string("tGuiLevel") + d).c_str()));
  }
  for (const std::string& subtitle : subtitles) {
    BuildGetReady(game(), subtitle);
    const Box ink = p.Ink(SpriteGetReadyPanel, SpriteGetReadyBase);
    ExpectInside(ink, p.Solid(SpriteGetReadyBase), 2, "get ready, " + subtitle);
  }
  for (const std::string& label : labels) {
    BuildLevelLabel(game(), label);
    const Box ink = p.Ink(SpriteLevelPanel, SpriteLevelPanelBase);
    ExpectInside(ink, p.Solid(SpriteLevelPanelBase), 8, "level label " + label);
  }
}

// Titles and every text drawn into a panel stay on its card, clear of the
// picture's edges.
void PanelPixels::CheckPanelTexts() {
  struct Drawn {
    const char* what;
    int sprite, base;
  };
  const Drawn panels[] = {
      {"main menu", SpriteMainMenuPanel, SpriteMainMenuBase},
      {"settings", SpriteSettingsPanel, SpriteSettingsBase},
      {"credits", SpriteCreditsPanel, SpriteCreditsBase},
      {"help", SpriteHelpPanel, SpriteHelpBase},
      {"quit", SpriteQuitPanel, SpriteQuitBase},
      {"level select", SpriteLevelSelectPanel, SpriteLevelSelectBase},
      {"in-game menu", SpriteInGameMenuPanel, SpriteInGameMenuBase},
      {"quick game", SpriteQuickGamePanel, SpriteQuickGameBase},
      {"level finished", SpriteFinishedPanel, SpriteFinishedBase},
      {"quick game finished", SpriteQuickFinishedPanel, SpriteQuickFinishedBase},
      {"game complete", SpriteGameCompletePanel, SpriteGameCompleteBase},
  };
  Pictures p = pictures();
  for (const Drawn& d : panels)
    ExpectInside(p.Ink(d.sprite, d.base), p.Solid(d.base), 2, std::string(d.what) + " texts");
}

TEST_P(PanelPixels, ButtonsAndRowsReactOnTheirPillsAndSlotsWithTheirLabelsWhole) {
  CheckMenuButtons();
  CheckSettings();
}

TEST_P(PanelPixels, MarksReactWhereDrawnAndTextsKeepClearOfThem) {
  CheckCloseMarks();
  CheckQuitMarks();
}

TEST_P(PanelPixels, EveryTextIsWholeOnItsPanelAndResultLinesFitTheirSpace) {
  CheckTileCount();
  CheckGameComplete();
  CheckGetReadyAndLevelLabels();
  CheckPanelTexts();
}

std::string Name(const ::testing::TestParamInfo<std::tuple<Screen, std::string>>& info) {
  const Screen s = std::get<0>(info.param);
  return std::to_string(s.width) + "x" + std::to_string(s.height) + "_" + std::get<1>(info.param);
}

// Texts are drawn into the pictures at the pictures' own size on every
// screen, so every language file is checked on the first screen and every
// other screen in English: a new language costs one game, not one a screen.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, PanelPixels,
                         ::testing::Combine(::testing::Values(kScreens[0]),
                                            ::testing::ValuesIn(test::ShippedLanguages())),
                         Name);
INSTANTIATE_TEST_SUITE_P(EveryScreen, PanelPixels,
                         ::testing::Combine(::testing::ValuesIn(std::begin(kScreens) + 1,
                                                                std::end(kScreens)),
                                            ::testing::Values(std::string("en_GB"))),
                         Name);

}  // namespace
}  // namespace orl
