// What the playing screen and the result screens show, in their order.
#include <gtest/gtest.h>

#include <vector>

#include "display/AssetNumbers.h"
#include "play_fixture.h"

namespace orl::test {
namespace {

using platform::headless::DisplayCall;

// The display calls of the frame drawn before the last flip, without the
// mouse pointer drawn last.
std::vector<DisplayCall> FrameCalls(PlayFixture& f) {
  std::vector<DisplayCall> calls = f.tg.host->lastFrameCalls();
  if (!calls.empty() && calls.back().sprite == SpritePointer) calls.pop_back();
  return calls;
}

void ExpectCall(const DisplayCall& call, int sprite, std::int64_t x, std::int64_t y, bool blended) {
  EXPECT_EQ(call.sprite, sprite);
  EXPECT_EQ(call.x, x);
  EXPECT_EQ(call.y, y);
  EXPECT_EQ(call.blended, blended);
}

TEST(PlayDrawing, BackdropIndicatorsThenTheBoardColumnByColumnWithMarks) {
  PlayFixture f;
  f.StartLevel(2);  // 12 x 3
  PlayState& play = f.play();
  f.ClickCell(1, 2);
  play.Cell(3, 0).Kind = 0;
  play.Cell(3, 0).Selected = 1;  // an empty cell shows no mark

  std::vector<DisplayCall> expected;
  for (std::int64_t c = 0; c <= play.LastColumn; ++c)
    for (std::int64_t r = 0; r <= play.LastRow; ++r) {
      const BoardCell& cell = play.Cell(c, r);
      if (cell.Kind == 0) continue;
      expected.push_back({static_cast<int>(cell.Kind), cell.CellLeft, cell.CellTop, true});
      if (cell.Selected != 0) expected.push_back({SpriteSelected, cell.CellLeft, cell.CellTop, true});
    }
  f.tg.Frames(2);  // drawn, then shown by the next frame's flip

  const auto calls = FrameCalls(f);
  const Layout& layout = f.game().layout;
  ASSERT_GE(calls.size(), 4u);
  ExpectCall(calls[0], SpriteBackground, 0, 0, false);
  ExpectCall(calls[1], SpriteLevelPanel, layout.LevelPanelX, layout.LevelPanelY, true);
  ExpectCall(calls[2], SpritePrize4, layout.PrizeX, layout.PrizeY, true);
  ExpectCall(calls[3], SpriteMenuButton, layout.MenuButtonX, layout.MenuButtonY, true);
  ASSERT_EQ(calls.size(), 4 + expected.size());
  EXPECT_EQ(expected.size(), 35u + 1u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectCall(calls[4 + i], expected[i].sprite, expected[i].x, expected[i].y, true);
  }
}

TEST(PlayDrawing, ResultScreenDimsTheFrozenBoardUnderItsPanel) {
  PlayFixture f;
  f.StartLevel(1);
  f.play().Collected = 18;
  FinishBoard(f.game());
  f.tg.Frames(27);  // at rest, drawn and shown
  const auto calls = FrameCalls(f);
  ASSERT_EQ(calls.size(), 4u + 36u + 5u);
  EXPECT_EQ(calls[2].sprite, SpritePrize4);  // the indicator keeps what play showed
  const PlayState& play = f.play();
  ExpectCall(calls[40], SpriteDim, 0, 0, true);
  ExpectCall(calls[41], SpriteFinishedPanel, play.FinishedPanel.X, play.FinishedPanel.Y, true);
  for (int slot = 1; slot <= 3; ++slot)
    ExpectCall(calls[41 + slot], static_cast<int>(play.FinishedButtons[slot].Sprite),
               play.FinishedButtons[slot].X, play.FinishedButtons[slot].Y, true);
  EXPECT_EQ(play.FinishedButtons[1].Sprite, 59);
}

}  // namespace
}  // namespace orl::test
