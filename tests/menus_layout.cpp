// Panel sizes, places, slide steps and hit rectangles, worked out by hand
// from the design sizes of the generated pack (main menu 1030 x 1404, the
// square panels 1030 x 1118, level select and credits 1272 x 1601, help
// 1800 x 1601, settings
// 1262 x 1120, button template 1030 x 132 with its pill at (96, 8)-(934, 123),
// settings row 1262 x 96 with its slot at (58, 4)-(1204, 92)). A hit
// rectangle holds every pixel of what it stands for strictly inside: Left
// and Top one pixel before the first pixel drawn, Right and Bottom the
// pixel after the last one.
#include <gtest/gtest.h>

#include <array>

#include "game/Levels.h"
#include "menus_fixture.h"

namespace orl {
namespace {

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
  // Buttons at 406 + 650 x row / 1404; the button picture is 515 x 66, its
  // pill 515 x 96 / 1030 = 48 to 515 x 934 / 1030 = 467 across and
  // 66 x 8 / 132 = 4 to 66 x 123 / 132 = 61.5 down.
  const std::array<std::int64_t, 7> tops = {0, 526, 600, 674, 748, 822, 896};
  for (int i = 1; i <= 6; ++i) {
    const ButtonRecord& b = g.menus.MainMenuButtons[i];
    ExpectRect(b, {703 + 48 - 1, tops[i] + 4 - 1, 703 + 467, tops[i] + 62}, kMainMenuKeys[i]);
    EXPECT_EQ(b.X, 703);
    EXPECT_EQ(b.Y, tops[i]);
    EXPECT_EQ(g.sprites().Width(static_cast<int>(b.Sprite)), 515);
    EXPECT_EQ(g.sprites().Height(static_cast<int>(b.Sprite)), 66);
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
  // Buttons 366 x round(366.22 x 132 / 1030) = 47: the pill from 34.1 to
  // 331.9 across, 2.8 to 43.8 down.
  const std::array<std::int64_t, 7> tops = {0, 378, 430, 481, 533, 585, 637};
  for (int i = 1; i <= 6; ++i) {
    ExpectRect(g.menus.MainMenuButtons[i], {500 + 34 - 1, tops[i] + 2 - 1, 500 + 332, tops[i] + 44},
               kMainMenuKeys[i]);
    EXPECT_EQ(g.sprites().Height(static_cast<int>(g.menus.MainMenuButtons[i].Sprite)), 47);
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
  // Close mark (1122, 104)-(1236, 218) at rest at 306: 524.8 to 578.2
  // across, 48.7 to 102.1 down.
  ExpectRect(g.menus.LevelSelectBackArea[1], {663 + 524 - 1, 306 + 48 - 1, 663 + 579, 306 + 103},
             "close mark");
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
  // 417 x 525 at rest at 219: 367.8 to 405.2 across, 34.1 to 71.5 down.
  ExpectRect(g.menus.LevelSelectBackArea[1], {475 + 367 - 1, 219 + 34 - 1, 475 + 406, 219 + 72},
             "close mark");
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

  // Quick game: 515 square, near the bottom, at rest at 1081 - 25 x 21 =
  // 556; its buttons are pictures 515 x 66 as on the main menu.
  EXPECT_EQ(g.sprites().Width(SpriteQuickGamePanel), 515);
  EXPECT_EQ(g.sprites().Height(SpriteQuickGamePanel), 515);
  EXPECT_EQ(m.QuickGame.X, 703);
  EXPECT_EQ(m.QuickGame.SlideStep, 21);
  ExpectRect(m.QuickGameButtons[1], {703 + 48 - 1, 556 + 128 + 4 - 1, 703 + 467, 556 + 128 + 62},
             "EASY");
  EXPECT_EQ(m.QuickGameButtons[1].Y, 1081 + 128);
  EXPECT_EQ(m.QuickGameButtons[4].Top, 556 + 515 * 760 / 1118 + 4 - 1);
  // Close mark (900, 76)-(996, 180) of 1030 x 1118: 450 to 498 across, 35.0
  // to 82.9 down.
  ExpectRect(m.QuickGameButtons[5], {703 + 450 - 1, 556 + 35 - 1, 703 + 498, 556 + 83},
             "quick game close mark");
  EXPECT_EQ(m.QuickGameButtons[5].Sprite, 0);

  // Main quit confirmation: the same place; the in-game one rests higher.
  // YES (130, 820)-(235, 934): 65 to 117.5 across, 377.7 to 430.2 down; NO
  // from 795: 397.5 to 450 across.
  EXPECT_EQ(m.Quit.SlideStep, 21);
  ExpectRect(m.QuitAreas[1], {703 + 65 - 1, 556 + 377 - 1, 703 + 118, 556 + 431}, "YES");
  ExpectRect(m.QuitAreas[2], {703 + 397 - 1, 556 + 377 - 1, 703 + 450, 556 + 431}, "NO");
  EXPECT_EQ(m.InGameQuit.SlideStep, 31);  // (1080 - (540 - 257)) div 25, no + 1
  ExpectRect(m.InGameQuitAreas[1], {703 + 65 - 1, 306 + 377 - 1, 703 + 118, 306 + 431},
             "in-game YES");

  // In-game menu: (1080 - 283) div 25 + 1 = 32, at rest at 281.
  EXPECT_EQ(m.InGameMenu.SlideStep, 32);
  ExpectRect(m.InGameButtons[1], {703 + 48 - 1, 281 + 165 + 4 - 1, 703 + 467, 281 + 165 + 62},
             "RESUME");
  EXPECT_EQ(m.InGameButtons[3].Top, 281 + 515 * 680 / 1118 + 4 - 1);
}

TEST(MenuLayout, HelpCreditsAndSettingsAt1080) {
  std::unique_ptr<TestGame> t(MakeGame(1920, 1080));
  StartToMainMenu(*t);
  Game& g = *t->game;
  const MenuState& m = g.menus;
  // Credits: close mark (1120, 102)-(1236, 218), at rest at 306: 523.9 to
  // 578.2 across, 47.8 to 102.1 down.
  ExpectRect(m.CreditsBackArea[1], {663 + 523 - 1, 306 + 47 - 1, 663 + 579, 306 + 103},
             "credits close mark");
  EXPECT_EQ(m.Credits.X, 663);
  // Help: 750 high and 750 x 1800 div 1601 = 843 wide; close mark (1648,
  // 102)-(1764, 218): 771.8 to 826.1 across.
  EXPECT_EQ(g.sprites().Width(SpriteHelpPanel), 843);
  EXPECT_EQ(m.Help.X, 960 - 421);
  EXPECT_EQ(m.Help.SlideStep, 31);
  ExpectRect(m.HelpBackArea[1], {539 + 771 - 1, 306 + 47 - 1, 539 + 827, 306 + 103},
             "help close mark");

  const SettingsScreenState& s = m.Settings;
  EXPECT_EQ(g.sprites().Width(SpriteSettingsPanel), 732);  // 650 x 1262 div 1120
  EXPECT_EQ(g.sprites().Height(SpriteSettingsPanel), 650);
  EXPECT_EQ(s.Panel.X, 594);
  EXPECT_EQ(s.Panel.Y, 1081);
  EXPECT_EQ(s.Panel.SlideStep, 27);
  // Rows at 406 + 650 x t / 1120, pictures 732 x 55 whose slot runs from
  // 33.6 to 698.4 across and 2.3 to 52.7 down.
  const std::array<std::int64_t, 6> tops = {0, 568, 626, 684, 742, 800};
  for (int i = 1; i <= 5; ++i) {
    ExpectRect(s.SettingsButtons[i], {594 + 33 - 1, tops[i] + 2 - 1, 594 + 699, tops[i] + 53},
               "row");
    EXPECT_EQ(s.SettingsButtons[i].Y, 1081 + (tops[i] - 406));
    EXPECT_EQ(g.sprites().Width(static_cast<int>(s.SettingsButtons[i].Sprite)), 732);
    EXPECT_EQ(g.sprites().Height(static_cast<int>(s.SettingsButtons[i].Sprite)), 55);
  }
  // Apply (86, 822)-(200, 936) and cancel (1062, 822)-(1176, 936) of
  // 1262 x 1120: 49.9 to 116.01 and 615.99 to 682.1 across, 477.05 to 543.2 down.
  ExpectRect(s.SettingsButtons[6], {594 + 49 - 1, 406 + 477 - 1, 594 + 117, 406 + 544}, "apply");
  ExpectRect(s.SettingsButtons[7], {594 + 615 - 1, 406 + 477 - 1, 594 + 683, 406 + 544}, "cancel");
}

}  // namespace
}  // namespace orl
