#pragma once
// Keys as the game reads them: the desktop's virtual-key numbers and shift state.

#include <QKeyEvent>

namespace quorvane::platform {

// The virtual-key code of a key press: letters 65..90, digits 48..57, keypad digits (Num Lock
// on) 96..105, arrows 37..40 (the keypad's too with Num Lock off), F1 112 ...; 0 for a key
// that has none.
int VirtualKeyCode(const QKeyEvent& event);
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace quorvane::platform
