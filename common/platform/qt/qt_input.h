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
// Windows virtual-key code of a Qt key event (0 when there is none).
uint16_t VirtualKeyFromQt(const QKeyEvent& e);

}  // namespace plat
