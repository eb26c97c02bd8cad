// Qt input events in the VCL form handlers expect.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>

#include "common/platform/input.h"

namespace plat {

// Keyboard modifiers and pressed buttons of an event as a VCL shift state.
ShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
// The button that changed in a press/release event (Left for anything unusual).
MouseButton ButtonFromQt(Qt::MouseButton button);
// Windows virtual-key code of a Qt key event: the US layout's codes for its punctuation, VK_PACKET
// for any other key that types a character, 0 only for a key that types nothing and has no code.
uint16_t VirtualKeyFromQt(const QKeyEvent& e);
// The key on the keyboard an event comes from, the same for its press and its release.
int32_t KlawiszFizyczny(const QKeyEvent& e);

}  // namespace plat
