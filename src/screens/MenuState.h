// State of the menu screens: title, main menu and every menu panel.
// (Filled in by the menu modules.)
#pragma once

namespace orl {

struct MenuState {};

}  // namespace orl
