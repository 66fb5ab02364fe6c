#include "platform/desktop/KeyMap.h"

#include <gdk/gdkkeysyms.h>

namespace orl::platform::desktop {

namespace {

struct KeyBinding {
  unsigned keyval;
  Key key;
};

constexpr KeyBinding kBindings[] = {
    {GDK_KEY_F2, Key::F2},
    {GDK_KEY_m, Key::M},
    {GDK_KEY_M, Key::M},
    {GDK_KEY_n, Key::N},
    {GDK_KEY_N, Key::N},
    {GDK_KEY_Escape, Key::Escape},
    {GDK_KEY_KP_Add, Key::KeypadPlus},
    {GDK_KEY_KP_Subtract, Key::KeypadMinus},
    // The focus: arrows (on the keypad too, without Num Lock), Tab and
    // Shift+Tab, and the keys that click what it is on.
    {GDK_KEY_Up, Key::Up},
    {GDK_KEY_KP_Up, Key::Up},
    {GDK_KEY_Down, Key::Down},
    {GDK_KEY_KP_Down, Key::Down},
    {GDK_KEY_Left, Key::Left},
    {GDK_KEY_KP_Left, Key::Left},
    {GDK_KEY_Right, Key::Right},
    {GDK_KEY_KP_Right, Key::Right},
    {GDK_KEY_Tab, Key::Next},
    {GDK_KEY_KP_Tab, Key::Next},
    {GDK_KEY_ISO_Left_Tab, Key::Previous},  // what Shift+Tab gives
    {GDK_KEY_Return, Key::Activate},
    {GDK_KEY_KP_Enter, Key::Activate},
    {GDK_KEY_space, Key::Activate},
    {GDK_KEY_KP_Space, Key::Activate},
    {GDK_KEY_Pause, Key::Pause},
};

}  // namespace

std::optional<Key> KeyForKeyval(unsigned keyval) {
  for (const KeyBinding& binding : kBindings) {
    if (binding.keyval == keyval) return binding.key;
  }
  return std::nullopt;
}

}  // namespace orl::platform::desktop
