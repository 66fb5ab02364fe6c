// The focus of the keys and the gamepad can be seen on every screen in
// every language, from the built data pack: on a button or a row it is the
// light the pointer gives, on everything else (tiles, level cells, marks, a
// grey button, the faded window size row) its four corners, which stand out
// from whatever lies under them. The language changes the way the settings
// screen changes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "display/AssetNumbers.h"
#include "game/Play.h"
#include "game/ResultScreens.h"
#include "screens/Menus.h"
#include "screens/SettingsApply.h"
#include "shell/Game.h"
#include "shell/Navigation.h"
#include "navigation_fixture.h"
#include "support/PixelDifference.h"
#include "support/TestGame.h"

namespace orl {
namespace {

using namespace navigation_test;
using platform::Key;
using test::TestGame;

struct Box {
  std::int64_t left, top, right, bottom;  // inclusive
};

class FocusPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string pack = std::string(ORL_BIN_DIR) + "/Orlimen.data";
    if (!std::filesystem::exists(pack)) GTEST_SKIP() << pack << " has not been built";
    test::TestGameOptions options;
    options.packFile = pack;
    options.host.renderFrames = false;  // pictures only where they are looked at
    options.host.desktop = {1024, 576};
    t_ = std::make_unique<TestGame>(options);
    t_->host->MoveMouse(0, 0);  // on nothing, away from every panel
    t_->ToMainMenu();
    ASSERT_EQ(game().shell.ScreenState, MainMenu);
  }

  Game& game() { return *t_->game; }

  void SwitchLanguage(const std::string& id) {
    ChooseInMainMenu(*t_, 3, game().menus.Settings.Panel);
    game().menus.Settings.PendingLanguage = id;
    ApplySettings(game());
    ASSERT_TRUE(ReturnToMainMenu(*t_));
    ASSERT_EQ(game().settings.Language, id);
  }

  // The screen's pixels in a box, the focus shown or not.
  std::vector<std::uint32_t> Pixels(const Box& b) {
    std::vector<std::uint32_t> pixels;
    for (std::int64_t y = b.top; y <= b.bottom; ++y)
      for (std::int64_t x = b.left; x <= b.right; ++x) pixels.push_back(t_->host->FramePixel(x, y));
    return pixels;
  }
  Box Around(const FocusTarget& t, std::int64_t margin) {
    return {std::max<std::int64_t>(t.Left - margin, 0), std::max<std::int64_t>(t.Top - margin, 0),
            std::min(t.Right + margin, game().layout.ScreenWidth - 1),
            std::min(t.Bottom + margin, game().layout.ScreenHeight - 1)};
  }

  // Tab until the focus is on the thing; the first key shows it. The
  // pointer waits in the corner, on nothing.
  void FocusOn(std::int64_t id) {
    if (game().nav.MouseX != 0 || game().nav.MouseY != 0) t_->MoveMouse(0, 0);
    if (!game().nav.Shown) t_->TapKey(Key::Next);
    for (int i = 0; i < 200 && FocusedTarget(game())->id != id; ++i) t_->TapKey(Key::Next);
    ASSERT_EQ(FocusedTarget(game())->id, id);
  }

  // Where the focus is on the thing, the picture differs from the one with
  // the mouse used last (pointer far away): by the light of a button, or by
  // four corners drawn at the thing's corners, each standing out.
  void ExpectFocusSeen(std::int64_t id, const char* what) {
    SCOPED_TRACE(what);
    FocusOn(id);
    const FocusTarget target = *FocusedTarget(game());
    const Box box = Around(target, 2);
    // The board holds still for the pictures: a fall of nothing takes eight
    // frames in which it does not rise.
    if (game().shell.ScreenState == Playing) {
      game().play.Falling = 1;
      game().play.FallFrame = 0;
    }
    t_->host->RenderFrames(true);
    t_->Frames(2);
    const std::vector<std::uint32_t> shown = Pixels(box);
    std::vector<std::pair<int, std::int64_t>> corners;  // sprite, shown size
    for (const auto& call : t_->host->lastFrameCalls())
      if (call.sprite >= SpriteFocusTopLeft && call.sprite <= SpriteFocusBottomLeft)
        corners.emplace_back(call.sprite, game().sprites().Width(call.sprite));
    // The light follows the pointer after the frame is drawn, and a frame
    // is on the screen one flip later: the third frame shows it gone.
    game().nav.Shown = false;
    t_->Frames(3);
    const std::vector<std::uint32_t> hidden = Pixels(box);
    game().nav.Shown = true;
    t_->host->RenderFrames(false);
    t_->Frames(1);

    const std::int64_t width = box.right - box.left + 1;
    auto strong = [&](const Box& part, int threshold) {
      int count = 0;
      for (std::int64_t y = std::max(part.top, box.top); y <= std::min(part.bottom, box.bottom); ++y)
        for (std::int64_t x = std::max(part.left, box.left); x <= std::min(part.right, box.right); ++x) {
          const std::size_t i = static_cast<std::size_t>((y - box.top) * width + (x - box.left));
          if (test::ChannelDifference(shown[i], hidden[i]) > threshold) ++count;
        }
      return count;
    };
    if (target.lit) {
      EXPECT_TRUE(corners.empty()) << "a lit thing needs no marker";
      EXPECT_GE(strong(box, 60), 20) << "the light of the focused thing";
      return;
    }
    ASSERT_EQ(corners.size(), 4u) << "four corners";
    const std::int64_t c = corners[0].second;
    const Box parts[] = {{target.Left, target.Top, target.Left + c - 1, target.Top + c - 1},
                         {target.Right - c, target.Top, target.Right - 1, target.Top + c - 1},
                         {target.Right - c, target.Bottom - c, target.Right - 1, target.Bottom - 1},
                         {target.Left, target.Bottom - c, target.Left + c - 1, target.Bottom - 1}};
    for (const Box& part : parts)
      EXPECT_GE(strong(part, 96), c) << "a corner of " << c << " pixels at " << part.left << ","
                                     << part.top;
  }

  std::unique_ptr<TestGame> t_;
};

TEST_F(FocusPixels, TheFocusIsSeenOnEveryScreenInEveryLanguage) {
  Game& g = game();
  MenuState& m = g.menus;
  PlayState& play = g.play;
  for (const std::string& language : test::ShippedLanguages()) {
    SCOPED_TRACE(language);
    SwitchLanguage(language);
    ExpectFocusSeen(1, "main menu: START");

    ChooseInMainMenu(*t_, 1, m.LevelSelect);
    ExpectFocusSeen(1, "level 1");
    ExpectFocusSeen(0, "the level select's close mark");
    ASSERT_TRUE(ReturnToMainMenu(*t_));
    ChooseInMainMenu(*t_, 2, m.QuickGame);
    ExpectFocusSeen(5, "the quick game's close mark");
    ExpectFocusSeen(1, "EASY");
    ASSERT_TRUE(ReturnToMainMenu(*t_));
    ChooseInMainMenu(*t_, 3, m.Settings.Panel);
    ExpectFocusSeen(1, "the language row");
    ExpectFocusSeen(5, "the faded window size row");
    ExpectFocusSeen(6, "apply");
    ExpectFocusSeen(7, "cancel");
    ASSERT_TRUE(ReturnToMainMenu(*t_));
    ChooseInMainMenu(*t_, 4, m.Help);
    ExpectFocusSeen(1, "help's close mark");
    ASSERT_TRUE(ReturnToMainMenu(*t_));
    ChooseInMainMenu(*t_, 5, m.Credits);
    ExpectFocusSeen(1, "the credits' close mark");
    ASSERT_TRUE(ReturnToMainMenu(*t_));
    ChooseInMainMenu(*t_, 6, m.Quit);
    ExpectFocusSeen(1, "YES");
    ExpectFocusSeen(2, "NO");
    ASSERT_TRUE(ReturnToMainMenu(*t_));

    StartBoardByMouse(*t_);
    ASSERT_TRUE(t_->RunUntil([](Game& game) { return game.layout.OffsetY < 300; }, 2000));
    t_->MoveMouse(0, 0);
    t_->TapKey(Key::Next);  // shows the focus on the board
    t_->TapKey(Key::Up);    // a tile of the player's choice, which the focus follows
    ExpectFocusSeen(Focused(g), "a tile");
    ExpectFocusSeen(kMenuButton, "the menu button");
    t_->TapKey(Key::Escape);
    ASSERT_TRUE(RunToRest(*t_, m.InGameMenu));
    ExpectFocusSeen(1, "RESUME");
    FocusOn(3);
    t_->TapKey(Key::Activate);  // QUIT
    ASSERT_TRUE(RunToState(*t_, InGameQuitConfirm));
    ASSERT_TRUE(RunToRest(*t_, m.InGameQuit));
    ExpectFocusSeen(1, "YES over the board");
    ExpectFocusSeen(2, "NO over the board");
    t_->TapKey(Key::Escape);
    ASSERT_TRUE(RunToState(*t_, InGameMenu));
    ASSERT_TRUE(RunToRest(*t_, m.InGameMenu));
    t_->TapKey(Key::Escape);
    ASSERT_TRUE(RunToState(*t_, Playing));
    FinishBoard(g);  // no tile collected: no star, a grey NEXT
    ASSERT_TRUE(RunToRest(*t_, play.FinishedPanel));
    ExpectFocusSeen(1, "a grey NEXT");
    ExpectFocusSeen(2, "RETRY");
    for (int n = 0; n < 25; ++n) g.levels.At(n % 5, n / 5).BestStars = 1;
    g.settings.Completed = 0;
    t_->TapKey(Key::Escape);
    ASSERT_TRUE(RunToRest(*t_, play.GameCompletePanel));
    ExpectFocusSeen(1, "the game-complete panel's close mark");
    ASSERT_TRUE(ReturnToMainMenu(*t_));

    StartBoardByMouse(*t_, QuickEasy);
    FinishBoard(g);
    ASSERT_TRUE(RunToRest(*t_, play.QuickFinishedPanel));
    ExpectFocusSeen(1, "RETRY of a quick game");
    ASSERT_TRUE(ReturnToMainMenu(*t_));
  }
}

}  // namespace
}  // namespace orl
