// Which of the large pictures each screen shows, and the shell's keeping of
// them: when the screen changes, the pictures it does not show rest (their
// memory goes) and the ones it shows are prepared; when a screen heads for
// another (its panel sliding out), that one's pictures start coming back
// ahead. The screens themselves do nothing for memory.
#pragma once

#include <cstdint>
#include <span>

namespace orl {

struct Game;

// The large pictures a screen shows (sprite numbers); empty for an unknown
// screen.
std::span<const int> PicturesShownBy(std::int64_t screenState);
// Every picture of the table.
std::span<const int> KeptPictures();

// Once per frame, before the screen is drawn.
void FollowScreenPictures(Game& game);

}  // namespace orl
