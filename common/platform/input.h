// Mouse and keyboard event values as VCL passes them to handlers.
#pragma once

#include <cstdint>

namespace plat {

enum class MouseButton { Left, Right, Middle };

// TShiftState as a bit set.
using ShiftState = uint32_t;
constexpr ShiftState ssShift = 1u << 0;
constexpr ShiftState ssAlt = 1u << 1;
constexpr ShiftState ssCtrl = 1u << 2;
constexpr ShiftState ssLeft = 1u << 3;
constexpr ShiftState ssRight = 1u << 4;
constexpr ShiftState ssMiddle = 1u << 5;
constexpr ShiftState ssDouble = 1u << 6;

// Windows virtual-key codes used by key handlers (letters and digits are their ASCII codes).
constexpr uint16_t VK_BACK = 0x08;
constexpr uint16_t VK_TAB = 0x09;
constexpr uint16_t VK_RETURN = 0x0D;
constexpr uint16_t VK_SHIFT = 0x10;
constexpr uint16_t VK_CONTROL = 0x11;
constexpr uint16_t VK_MENU = 0x12;
constexpr uint16_t VK_ESCAPE = 0x1B;
constexpr uint16_t VK_SPACE = 0x20;
constexpr uint16_t VK_PRIOR = 0x21;
constexpr uint16_t VK_NEXT = 0x22;
constexpr uint16_t VK_END = 0x23;
constexpr uint16_t VK_HOME = 0x24;
constexpr uint16_t VK_LEFT = 0x25;
constexpr uint16_t VK_UP = 0x26;
constexpr uint16_t VK_RIGHT = 0x27;
constexpr uint16_t VK_DOWN = 0x28;
constexpr uint16_t VK_INSERT = 0x2D;
constexpr uint16_t VK_DELETE = 0x2E;
constexpr uint16_t VK_F1 = 0x70;  // VK_F1 + n - 1 for Fn up to F12
constexpr uint16_t VK_F12 = 0x7B;
constexpr uint16_t VK_ADD = 0x6B;
constexpr uint16_t VK_SUBTRACT = 0x6D;
constexpr uint16_t VK_MULTIPLY = 0x6A;
constexpr uint16_t VK_DECIMAL = 0x6E;
constexpr uint16_t VK_DIVIDE = 0x6F;
constexpr uint16_t VK_CAPITAL = 0x14;
// The punctuation keys of the US layout (the Polish programmer's layout keeps them).
constexpr uint16_t VK_OEM_1 = 0xBA;       // ; :
constexpr uint16_t VK_OEM_PLUS = 0xBB;    // = +
constexpr uint16_t VK_OEM_COMMA = 0xBC;   // , <
constexpr uint16_t VK_OEM_MINUS = 0xBD;   // - _
constexpr uint16_t VK_OEM_PERIOD = 0xBE;  // . >
constexpr uint16_t VK_OEM_2 = 0xBF;       // / ?
constexpr uint16_t VK_OEM_3 = 0xC0;       // ` ~
constexpr uint16_t VK_OEM_4 = 0xDB;       // [ {
constexpr uint16_t VK_OEM_5 = 0xDC;       // \ |
constexpr uint16_t VK_OEM_6 = 0xDD;       // ] }
constexpr uint16_t VK_OEM_7 = 0xDE;       // ' "
// A key that types a character of no key code of its own (a Polish letter, a composed one).
constexpr uint16_t VK_PACKET = 0xE7;

}  // namespace plat
