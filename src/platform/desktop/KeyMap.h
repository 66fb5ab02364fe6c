// The desktop's key symbols the game listens to, by meaning.
#pragma once

#include <optional>

#include "platform/Platform.h"

namespace orl::platform::desktop {

// The game key of a GDK key value; letters count in both cases (Shift or
// Caps Lock). Nothing for any other key.
std::optional<Key> KeyForKeyval(unsigned keyval);

}  // namespace orl::platform::desktop
