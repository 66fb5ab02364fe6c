// The board being played and the panels around it (get ready, results).
// (Filled in by the play modules.)
#pragma once

namespace orl {

struct PlayState {};

}  // namespace orl
