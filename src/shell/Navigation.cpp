#include "shell/Navigation.h"

#include <algorithm>
#include <limits>

#include "display/AssetNumbers.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

using platform::Key;

// A held focus key moves once, then again after 24 frames and every 6
// frames from then on, as a held key repeats on a desktop.
constexpr std::int64_t kRepeatDelay = 24;
constexpr std::int64_t kRepeatEvery = 6;

constexpr Key kMoveKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Next, Key::Previous};

std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

std::int64_t CentreX(const FocusTarget& t) { return (t.Left + t.Right) / 2; }
std::int64_t CentreY(const FocusTarget& t) { return (t.Top + t.Bottom) / 2; }

FocusTargets& MakeTable(Game& game) {
  FocusTargets& table = game.nav.Table;
  table.targets.clear();
  table.first = kNoFocus;
  table.ready = true;
  table.follow = false;
  const ScreenHandlers& handlers = HandlersFor(game.shell.ScreenState);
  if (handlers.Targets != nullptr) handlers.Targets(game, table);
  return table;
}

// The target nearest to where the focused thing was, one showing the same
// first: a tile that fell one row is an eighth of a tile from where it was
// seen, the tile that fell into its place seven eighths.
const FocusTarget* Follow(const FocusTargets& table, const FocusPlace& place) {
  const FocusTarget* best = nullptr;
  std::int64_t bestScore = std::numeric_limits<std::int64_t>::max();
  for (const FocusTarget& t : table.targets) {
    const std::int64_t dx = CentreX(t) - place.X;
    const std::int64_t dy = CentreY(t) - place.Y;
    const std::int64_t size = t.Right - t.Left;
    const std::int64_t score = dx * dx + dy * dy + (t.look != place.Look ? size * size : 0);
    if (score < bestScore) {
      bestScore = score;
      best = &t;
    }
  }
  return best;
}

void Remember(FocusPlace& place, const FocusTarget& t) {
  place.Target = t.id;
  place.X = CentreX(t);
  place.Y = CentreY(t);
  place.Look = t.look;
}

// The focused target of the table: the thing the focus was on, followed
// where things move; the screen's first choice until the player chose.
const FocusTarget* Resolve(FocusPlace& place, const FocusTargets& table) {
  if (table.targets.empty()) return nullptr;
  const FocusTarget* t = nullptr;
  if (place.Chosen && place.Target != kNoFocus)
    t = table.follow ? Follow(table, place) : table.Find(place.Target);
  if (t == nullptr) t = table.Find(table.first);
  if (t == nullptr) t = &table.targets.front();
  Remember(place, *t);
  return t;
}

// The target that is nearest in the direction: first those in line with
// the focused one (their rectangles overlap across the direction), then
// those within 45 degrees of it. Nothing there: the focus stays.
const FocusTarget* Neighbour(const FocusTargets& table, const FocusTarget& from, Key key) {
  const bool across = key == Key::Left || key == Key::Right;
  const std::int64_t sign = (key == Key::Right || key == Key::Down) ? 1 : -1;
  const FocusTarget* best = nullptr;
  bool bestInLine = false;
  std::int64_t bestDistance = 0, bestOffset = 0;
  for (const FocusTarget& t : table.targets) {
    if (t.id == from.id) continue;
    const std::int64_t along = sign * (across ? CentreX(t) - CentreX(from) : CentreY(t) - CentreY(from));
    const std::int64_t offset =
        std::abs(across ? CentreY(t) - CentreY(from) : CentreX(t) - CentreX(from));
    if (along <= 0) continue;
    const bool inLine = across ? (t.Top < from.Bottom && from.Top < t.Bottom)
                               : (t.Left < from.Right && from.Left < t.Right);
    if (!inLine && offset > along) continue;
    const std::int64_t distance = inLine ? along : along + 2 * offset;
    const bool better = best == nullptr || (inLine && !bestInLine) ||
                        (inLine == bestInLine &&
                         (distance < bestDistance || (distance == bestDistance && offset < bestOffset)));
    if (!better) continue;
    best = &t;
    bestInLine = inLine;
    bestDistance = distance;
    bestOffset = offset;
  }
  return best != nullptr ? best : &from;
}

// Tab and Shift+Tab: the next or previous target in reading order, round.
const FocusTarget* Step(const FocusTargets& table, const FocusTarget& from, std::int64_t by) {
  const auto count = static_cast<std::int64_t>(table.targets.size());
  std::int64_t at = 0;
  while (at < count && table.targets[static_cast<std::size_t>(at)].id != from.id) ++at;
  at = ((at + by) % count + count) % count;
  return &table.targets[static_cast<std::size_t>(at)];
}

const FocusTarget* Move(const FocusTargets& table, const FocusTarget& from, Key key) {
  if (key == Key::Next) return Step(table, from, 1);
  if (key == Key::Previous) return Step(table, from, -1);
  return Neighbour(table, from, key);
}

const FocusTarget* TargetUnder(const FocusTargets& table, std::int64_t x, std::int64_t y) {
  for (const FocusTarget& t : table.targets)
    if (t.Left < x && x < t.Right && t.Top < y && y < t.Bottom) return &t;
  return nullptr;
}

// Whether a key acts in this frame: when it goes down (or was tapped
// between two frames), and again and again while it is held.
bool Acts(NavigationState& nav, const platform::InputFrame& in, Key key) {
  const std::size_t k = Index(key);
  if (!in.Held(key)) {
    nav.HeldFrames[k] = 0;
    return in.Released(key) && !nav.WasHeld[k];
  }
  if (!nav.WasHeld[k]) {
    nav.HeldFrames[k] = 0;
    return true;
  }
  const std::int64_t frames = ++nav.HeldFrames[k];
  return frames >= kRepeatDelay && (frames - kRepeatDelay) % kRepeatEvery == 0;
}

// Another screen: its focus starts on its first choice, except that the
// board keeps its own while the in-game menu is up.
void EnterScreen(NavigationState& nav, std::int64_t screen) {
  if (nav.Screen == Playing) {
    nav.Board = nav.Place;
    nav.BoardKept = true;
  }
  if (screen == GetReady) nav.BoardKept = false;
  nav.Screen = screen;
  nav.Place = screen == Playing && nav.BoardKept ? nav.Board : FocusPlace{};
}

// The player's pointer moved or clicked: the mouse is the device now.
void WatchMouse(NavigationState& nav, const platform::InputFrame& in) {
  const bool moved = nav.MouseKnown && (in.mouseX != nav.MouseX || in.mouseY != nav.MouseY);
  if (moved || in.leftButton) nav.Shown = false;
  nav.MouseKnown = true;
  nav.MouseX = in.mouseX;
  nav.MouseY = in.mouseY;
}

// The focus shows again. From the thing under the pointer the key acts as
// it would have on a focus already there; over nothing it only shows.
bool Reveal(Game& game, const FocusTargets& table) {
  NavigationState& nav = game.nav;
  nav.Shown = true;
  const FocusTarget* under = TargetUnder(table, game.input.mouseX, game.input.mouseY);
  if (under == nullptr) return false;
  Remember(nav.Place, *under);
  nav.Place.Chosen = true;
  return true;
}

}  // namespace

void FocusPoint(const Game& game, const FocusTarget& target, std::int64_t& x, std::int64_t& y) {
  x = (target.Left + target.Right) / 2;
  const std::int64_t top = std::max<std::int64_t>(target.Top, -1);
  const std::int64_t bottom = std::min<std::int64_t>(target.Bottom, game.layout.ScreenHeight);
  y = (top + bottom) / 2;
}

void Navigate(Game& game) {
  NavigationState& nav = game.nav;
  platform::InputFrame& in = game.input;
  WatchMouse(nav, in);
  if (game.shell.ScreenState != nav.Screen) EnterScreen(nav, game.shell.ScreenState);

  Key moves[std::size(kMoveKeys)];
  std::size_t moveCount = 0;
  for (Key key : kMoveKeys)
    if (Acts(nav, in, key)) moves[moveCount++] = key;
  const bool activateDown = in.Held(Key::Activate) ||
                            (in.Released(Key::Activate) && !nav.WasHeld[Index(Key::Activate)]);
  const bool activatePressed = activateDown && !nav.WasHeld[Index(Key::Activate)];
  if (activatePressed) nav.ActivateSwallowed = false;
  nav.WasHeld = in.held;

  const bool keyUsed = moveCount > 0 || activatePressed;
  if (!keyUsed && !nav.Shown) return;

  const FocusTargets& table = MakeTable(game);
  if (keyUsed && !nav.Shown && !Reveal(game, table)) {
    moveCount = 0;
    if (activatePressed) nav.ActivateSwallowed = true;
  }
  const FocusTarget* focused = Resolve(nav.Place, table);
  if (focused == nullptr) return;
  for (std::size_t i = 0; i < moveCount; ++i) focused = Move(table, *focused, moves[i]);
  if (moveCount > 0 || (activatePressed && !nav.ActivateSwallowed)) {
    Remember(nav.Place, *focused);
    nav.Place.Chosen = true;
  }
  FocusPoint(game, *focused, in.mouseX, in.mouseY);
  in.leftButton = in.leftButton || (activateDown && !nav.ActivateSwallowed);
}

const FocusTarget* FocusedTarget(Game& game) {
  if (game.shell.ScreenState != game.nav.Screen) EnterScreen(game.nav, game.shell.ScreenState);
  return Resolve(game.nav.Place, MakeTable(game));
}

void DrawPointerOrFocus(Game& game) {
  platform::Display& display = game.display();
  if (!game.nav.Shown) {
    display.DisplaySprite(SpritePointer, game.input.mouseX, game.input.mouseY, true);
    return;
  }
  const FocusTarget* t = FocusedTarget(game);
  if (t == nullptr || !game.nav.Table.ready || t->lit) return;
  // Four corners frame the thing, sized by its shorter side within limits
  // that keep them clear on a tile, a mark and a wide row alike.
  const std::int64_t h = game.layout.ScreenHeight;
  const std::int64_t side = std::min(t->Right - t->Left, t->Bottom - t->Top);
  const std::int64_t c = std::clamp(side * 2 / 5, std::max<std::int64_t>(h / 72, 4),
                                    std::max<std::int64_t>(h / 24, 4));
  platform::Sprites& sprites = game.sprites();
  const int corners[] = {SpriteFocusTopLeft, SpriteFocusTopRight, SpriteFocusBottomRight,
                         SpriteFocusBottomLeft};
  for (int sprite : corners) sprites.Zoom(sprite, c, c);
  const std::int64_t left = t->Left, top = t->Top, right = t->Right - c, bottom = t->Bottom - c;
  display.DisplaySprite(SpriteFocusTopLeft, left, top, true);
  display.DisplaySprite(SpriteFocusTopRight, right, top, true);
  display.DisplaySprite(SpriteFocusBottomRight, right, bottom, true);
  display.DisplaySprite(SpriteFocusBottomLeft, left, bottom, true);
}

void MovePointerTo(Game& game, std::int64_t x, std::int64_t y) {
  game.platform.input.MovePointer(x, y);
  game.nav.MouseKnown = true;
  game.nav.MouseX = x;
  game.nav.MouseY = y;
}

}  // namespace orl
