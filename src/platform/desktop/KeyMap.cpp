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
};

}  // namespace

std::optional<Key> KeyForKeyval(unsigned keyval) {
  for (const KeyBinding& binding : kBindings) {
    if (binding.keyval == keyval) return binding.key;
  }
  return std::nullopt;
}

}  // namespace orl::platform::desktop
