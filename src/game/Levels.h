// The level table, the quick-game boards and the current level.
// (Filled in by the levels module.)
#pragma once

namespace orl {

struct LevelState {};

}  // namespace orl
