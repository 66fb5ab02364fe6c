// Panel sizes, places, slide steps and hit rectangles, worked out by hand
// from the design sizes of the generated pack (main menu 1030 x 1404, the
// square panels 1030 x 1118, level select and credits 1272 x 1601, settings
// 1262 x 1120, button template 1030 x 90, settings row 1262 x 65).
#include <gtest/gtest.h>

#include <array>

#include "game/Levels.h"
#include "menus_fixture.h"

namespace orl {
namespace {

using menus_test::LabelWidth;
using menus_test::StartToMainMenu;
using test::TestGame;

struct Rect {
  std::int64_t left, top, right, bottom;
};

void ExpectRect(const ButtonRecord& r, Rect e, const char* what) {
  EXPECT_EQ(r.Left, e.left) << what;
  EXPECT_EQ(r.Top, e.top) << what;
  EXPECT_EQ(r.Right, e.right) << what;
  EXPECT_EQ(r.Bottom, e.bottom) << what;
}

TestGame* MakeGame(std::int64_t width, std::int64_t height) {
  test::TestGameOptions options = menus_test::MenuOptions();
  options.host.desktop = {width, height};
  return new TestGame(options);
}

constexpr std::array<const char*, 7> kMainMenuKeys = {
    nullptr, "tMenuSTART", "tMenuQUICKGAME", "tMenuSETTINGS", "tMenuHELP", "tMenuCREDITS",
    "tMenuQUIT"};

TEST(MenuLayout, MainMenuAt1080) {
  std::unique_ptr<TestGame> t(MakeGame(1920, 1080));
  StartToMainMenu(*t);
  Game& g = *t->game;
  const PanelState& panel = g.menus.MainMenu;
  // f = 10.8 x 65 x 1030 / 1404 = 515; height 10 x 65 = 650.
  EXPECT_FLOAT_EQ(g.menus.MainMenuFloatWidth, 515.0f);
  EXPECT_EQ(g.sprites().Width(SpriteMainMenuPanel), 515);
  EXPECT_EQ(g.sprites().Height(SpriteMainMenuPanel), 650);
  EXPECT_EQ(panel.X, 960 - 257);
  EXPECT_EQ(panel.SlideStep, 27);
  EXPECT_EQ(panel.Y, 406);  // 1081 - 25 x 27
  // Tops: 406 + 650 x row / 1404; the button picture is 515 x 45.
  const std::array<std::int64_t, 7> tops = {0, 526, 600, 674, 748, 822, 896};
  for (int i = 1; i <= 6; ++i) {
    const std::int64_t lw = LabelWidth(g, 0, kMainMenuKeys[i]);
    ASSERT_GT(lw, 0);
    const ButtonRecord& b = g.menus.MainMenuButtons[i];
    ExpectRect(b,
               {703 + 515 * (515 - lw / 2) / 1030, tops[i], 703 + 515 * (515 + lw - lw / 2) / 1030,
                tops[i] + 45},
               kMainMenuKeys[i]);
    EXPECT_EQ(b.X, 703);
    EXPECT_EQ(b.Y, tops[i]);  // the main menu's rectangles are laid out from its rest
    EXPECT_EQ(g.sprites().Width(static_cast<int>(b.Sprite)), 515);
    EXPECT_EQ(g.sprites().Height(static_cast<int>(b.Sprite)), 45);
  }
}

TEST(MenuLayout, MainMenuAt768) {
  std::unique_ptr<TestGame> t(MakeGame(1366, 768));
  StartToMainMenu(*t);
  Game& g = *t->game;
  const PanelState& panel = g.menus.MainMenu;
  // f = 7.68 x 65 x 1030 / 1404 = 366.22; the height uses 768 div 100 = 7.
  EXPECT_EQ(g.sprites().Width(SpriteMainMenuPanel), 366);
  EXPECT_EQ(g.sprites().Height(SpriteMainMenuPanel), 455);
  EXPECT_EQ(panel.X, 683 - 183);
  EXPECT_EQ(panel.SlideStep, 19);
  EXPECT_EQ(panel.Y, 769 - 25 * 19);
  const std::array<std::int64_t, 7> tops = {0, 378, 430, 481, 533, 585, 637};
  for (int i = 1; i <= 6; ++i) {
    const std::int64_t lw = LabelWidth(g, 0, kMainMenuKeys[i]);
    ExpectRect(g.menus.MainMenuButtons[i],
               {500 + 366 * (515 - lw / 2) / 1030, tops[i], 500 + 366 * (515 + lw - lw / 2) / 1030,
                tops[i] + 32},
               kMainMenuKeys[i]);
  }
}

TEST(MenuLayout, LevelSelectAt1080RestsAt306AndIsLaidOutFrom305) {
  std::unique_ptr<TestGame> t(MakeGame(1920, 1080));
  StartToMainMenu(*t);
  Game& g = *t->game;
  const PanelState& panel = g.menus.LevelSelect;
  EXPECT_EQ(g.sprites().Height(SpriteLevelSelectPanel), 750);
  EXPECT_EQ(g.sprites().Width(SpriteLevelSelectPanel), 595);  // 750 x 1272 div 1601
  EXPECT_EQ(panel.X, 960 - 297);
  EXPECT_EQ(panel.SlideStep, 31);
  EXPECT_EQ(panel.Y, 1081);
  ExpectRect(g.menus.LevelSelectBackArea[1], {1196, 353, 1248, 408}, "close mark");
  const LevelRecord& first = g.levels.At(0, 0);
  EXPECT_EQ(first.PanelX, 97);
  EXPECT_EQ(first.PanelY, 320);
  EXPECT_EQ(first.Number, 1);
  EXPECT_EQ(first.HitLeft, 708);
  EXPECT_EQ(first.HitTop, 454);
  EXPECT_EQ(first.HitRight, 798);
  EXPECT_EQ(first.HitBottom, 544);
  const LevelRecord& last = g.levels.At(4, 4);
  EXPECT_EQ(last.Number, 25);
  EXPECT_EQ(last.HitLeft, 1118);
  EXPECT_EQ(last.HitTop, 855);
  EXPECT_EQ(last.HitRight, 1207);
  EXPECT_EQ(last.HitBottom, 945);
  EXPECT_EQ(g.levels.At(3, 1).Number, 9);  // row by row

  // A full slide-in brings it to 306.
  menus_test::ClickOn(*t, g.menus.MainMenuButtons[1]);
  ASSERT_TRUE(menus_test::RunToState(*t, LevelSelect));
  ASSERT_TRUE(menus_test::RunToRest(*t, panel));
  EXPECT_EQ(panel.Y, 306);
}

TEST(MenuLayout, LevelSelectAt768) {
  std::unique_ptr<TestGame> t(MakeGame(1366, 768));
  StartToMainMenu(*t);
  Game& g = *t->game;
  EXPECT_EQ(g.menus.LevelSelect.X, 475);
  EXPECT_EQ(g.menus.LevelSelect.SlideStep, 22);
  ExpectRect(g.menus.LevelSelectBackArea[1], {848, 252, 885, 290}, "close mark");
  const LevelRecord& first = g.levels.At(0, 0);
  EXPECT_EQ(first.HitLeft, 506);
  EXPECT_EQ(first.HitTop, 322);
  EXPECT_EQ(first.HitRight, 569);
  EXPECT_EQ(first.HitBottom, 385);
}

TEST(MenuLayout, SquarePanelsAt1080) {
  std::unique_ptr<TestGame> t(MakeGame(1920, 1080));
  StartToMainMenu(*t);
  Game& g = *t->game;
  const MenuState& m = g.menus;

  // Quick game: 515 square, near the bottom, laid out from 1080 - 25 x 21.
  EXPECT_EQ(g.sprites().Width(SpriteQuickGamePanel), 515);
  EXPECT_EQ(g.sprites().Height(SpriteQuickGamePanel), 515);
  EXPECT_EQ(m.QuickGame.X, 703);
  EXPECT_EQ(m.QuickGame.SlideStep, 21);
  const std::int64_t easy = LabelWidth(g, 15, "tQuickGameEASY");
  ExpectRect(m.QuickGameButtons[1],
             {703 + 515 * (515 - easy / 2) / 1030, 555 + 128, 703 + 515 * (515 + easy - easy / 2) / 1030,
              555 + 128 + 45},
             "EASY");
  EXPECT_EQ(m.QuickGameButtons[1].Y, 1081 + 128);
  EXPECT_EQ(m.QuickGameButtons[4].Top, 555 + 515 * 760 / 1118);
  ExpectRect(m.QuickGameButtons[5], {1143, 587, 1200, 640}, "quick game close mark");
  EXPECT_EQ(m.QuickGameButtons[5].Sprite, 0);

  // Main quit confirmation: the same place; the in-game one rests higher.
  EXPECT_EQ(m.Quit.SlideStep, 21);
  ExpectRect(m.QuitAreas[1], {769, 935, 819, 980}, "YES");
  ExpectRect(m.QuitAreas[2], {1100, 935, 1148, 980}, "NO");
  EXPECT_EQ(m.InGameQuit.SlideStep, 31);  // (1080 - (540 - 257)) div 25, no + 1
  ExpectRect(m.InGameQuitAreas[1], {769, 305 + 380, 819, 305 + 425}, "in-game YES");

  // In-game menu: (1080 - 283) div 25 + 1 = 32, laid out from 280.
  EXPECT_EQ(m.InGameMenu.SlideStep, 32);
  const std::int64_t resume = LabelWidth(g, 13, "tInGameRESUME");
  ExpectRect(m.InGameButtons[1],
             {703 + 515 * (515 - resume / 2) / 1030, 280 + 165,
              703 + 515 * (515 + resume - resume / 2) / 1030, 280 + 165 + 45},
             "RESUME");
  EXPECT_EQ(m.InGameButtons[3].Top, 280 + 515 * 680 / 1118);
}

TEST(MenuLayout, HelpCreditsAndSettingsAt1080) {
  std::unique_ptr<TestGame> t(MakeGame(1920, 1080));
  StartToMainMenu(*t);
  Game& g = *t->game;
  const MenuState& m = g.menus;
  for (const auto* table : {&m.HelpBackArea, &m.CreditsBackArea})
    ExpectRect((*table)[1], {1195, 351, 1249, 408}, "close mark");
  EXPECT_EQ(m.Help.SlideStep, 31);
  EXPECT_EQ(m.Credits.X, 663);

  const SettingsScreenState& s = m.Settings;
  EXPECT_EQ(g.sprites().Width(SpriteSettingsPanel), 732);  // 650 x 1262 div 1120
  EXPECT_EQ(g.sprites().Height(SpriteSettingsPanel), 650);
  EXPECT_EQ(s.Panel.X, 594);
  EXPECT_EQ(s.Panel.Y, 1081);
  EXPECT_EQ(s.Panel.SlideStep, 27);
  const std::array<std::int64_t, 6> tops = {0, 567, 625, 683, 741, 799};
  for (int i = 1; i <= 5; ++i) {
    ExpectRect(s.SettingsButtons[i], {646, tops[i], 1273, tops[i] + 37}, "row");
    EXPECT_EQ(s.SettingsButtons[i].Y, 1081 + (tops[i] - 405));
    EXPECT_EQ(g.sprites().Width(static_cast<int>(s.SettingsButtons[i].Sprite)), 732);
  }
  ExpectRect(s.SettingsButtons[6], {648, 886, 705, 943}, "apply");
  ExpectRect(s.SettingsButtons[7], {1212, 886, 1267, 943}, "cancel");
}

}  // namespace
}  // namespace orl
