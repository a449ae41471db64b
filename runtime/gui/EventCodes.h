#pragma once
// Event and key codes of the runtime's event queue.

#include "runtime/core/CodePoints.h"

namespace rt {

// Events: EVENT_BASE plus an offset. KEYBOARD, LBDOWN, MAXIMIZE, ACTIVATE,
// ITEMCHOSEN and SELECTED have fixed values; the others are this layer's own.
inline constexpr int EVENT_BASE = 1048576;
inline constexpr int EVENT_NONE = 0;
inline constexpr int EVENT_QUIT = EVENT_BASE + 1;
inline constexpr int EVENT_CLOSE = EVENT_BASE + 2;
inline constexpr int EVENT_KEYBOARD = EVENT_BASE + 4;    // mp1 key code
inline constexpr int EVENT_LBDOWN = EVENT_BASE + 7;      // mp1 {x, y}
inline constexpr int EVENT_LBUP = EVENT_BASE + 8;        // mp1 {x, y}
inline constexpr int EVENT_LBCLICK = EVENT_BASE + 9;     // mp1 {x, y}
inline constexpr int EVENT_LBDBLCLICK = EVENT_BASE + 10; // mp1 {x, y}
inline constexpr int EVENT_RBDOWN = EVENT_BASE + 11;     // mp1 {x, y}
inline constexpr int EVENT_RBUP = EVENT_BASE + 12;       // mp1 {x, y}
inline constexpr int EVENT_RBCLICK = EVENT_BASE + 13;    // mp1 {x, y}
inline constexpr int EVENT_MAXIMIZE = EVENT_BASE + 16;
inline constexpr int EVENT_MINIMIZE = EVENT_BASE + 17;
inline constexpr int EVENT_ENTER = EVENT_BASE + 20; // mp1 {x, y}
inline constexpr int EVENT_LEAVE = EVENT_BASE + 21;
inline constexpr int EVENT_SETINPUTFOCUS = EVENT_BASE + 24;
inline constexpr int EVENT_KILLINPUTFOCUS = EVENT_BASE + 25;
inline constexpr int EVENT_SETDISPLAYFOCUS = EVENT_BASE + 26;
inline constexpr int EVENT_KILLDISPLAYFOCUS = EVENT_BASE + 27;
inline constexpr int EVENT_PAINT = EVENT_BASE + 28;  // mp1 {x1, y1, x2, y2} or NIL
inline constexpr int EVENT_RESIZE = EVENT_BASE + 29; // mp1 old {w, h}, mp2 new {w, h}
inline constexpr int EVENT_MOVE = EVENT_BASE + 30;   // mp1 old {x, y}, mp2 new {x, y}
inline constexpr int EVENT_ACTIVATE = EVENT_BASE + 33;
inline constexpr int EVENT_HSCROLL = EVENT_BASE + 40;    // mp1 {position, command}
inline constexpr int EVENT_VSCROLL = EVENT_BASE + 41;    // mp1 {position, command}
inline constexpr int EVENT_ITEMMARKED = EVENT_BASE + 42; // mp1 {row, col}
inline constexpr int EVENT_NAVIGATE = EVENT_BASE + 43;   // mp1 code, mp2 data
// mp1 {x, y}; mp2 {horizontal, vertical} turn of the wheel in eighths of a
// degree (120 a notch; vertical positive away from the user). The wheel over
// a native control is EVENT_NATIVEINPUT, the control's own.
inline constexpr int EVENT_WHEEL = EVENT_BASE + 44;
inline constexpr int EVENT_ITEMCHOSEN = EVENT_BASE + 274;
inline constexpr int EVENT_ITEMSELECTED = EVENT_ITEMCHOSEN; // mp1 the chosen value
inline constexpr int EVENT_SELECTED = EVENT_BASE + 336;     // mp1 the new value
// Input for a native control that has no callback of its own (key releases,
// pointer moves, wheel, input-method pre-edit): delivered to the control.
inline constexpr int EVENT_NATIVEINPUT = EVENT_BASE + 4000;
inline constexpr int EVENT_USER = EVENT_BASE + 4096; // first free code for applications

// Keys: a character by its code point; special keys KEY_VIRTUAL plus the
// Windows virtual-key code; modifiers add their offsets. Every special key
// code lies below KEY_TEXT, so a character above U+FFFF, whose code point
// would fall among them, is KEY_TEXT plus its code point: typed text never
// reads as a special key.
inline constexpr int KEY_VIRTUAL = 65536;
inline constexpr int KEY_SHIFT = 131072;
inline constexpr int KEY_ALT = 262144;
inline constexpr int KEY_CTRL = 524288;
inline constexpr int KEY_TEXT = 2097152;

inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_ESC = 27;
inline constexpr int KEY_SPACE = 32;
// The key code of the first printable character, the blank: below it are the
// control keys.
inline constexpr int kFirstPrintable = KEY_SPACE;
// The key code of the last character of the one-byte (Latin-1) range.
inline constexpr int kLastLatin1 = 255;
inline constexpr int KEY_SHIFT_TAB = KEY_SHIFT + KEY_TAB; // 131081

inline constexpr int KEY_PGUP = KEY_VIRTUAL + 0x21;  // 65569
inline constexpr int KEY_PGDN = KEY_VIRTUAL + 0x22;  // 65570
inline constexpr int KEY_END = KEY_VIRTUAL + 0x23;   // 65571
inline constexpr int KEY_HOME = KEY_VIRTUAL + 0x24;  // 65572
inline constexpr int KEY_LEFT = KEY_VIRTUAL + 0x25;  // 65573
inline constexpr int KEY_UP = KEY_VIRTUAL + 0x26;    // 65574
inline constexpr int KEY_RIGHT = KEY_VIRTUAL + 0x27; // 65575
inline constexpr int KEY_DOWN = KEY_VIRTUAL + 0x28;  // 65576
inline constexpr int KEY_INS = KEY_VIRTUAL + 0x2D;   // 65581
inline constexpr int KEY_DEL = KEY_VIRTUAL + 0x2E;   // 65582
inline constexpr int KEY_F1 = KEY_VIRTUAL + 0x70;    // 65648; F2..F12 follow
inline constexpr int KEY_F2 = KEY_F1 + 1;
inline constexpr int KEY_F3 = KEY_F1 + 2;
inline constexpr int KEY_F4 = KEY_F1 + 3;
inline constexpr int KEY_F5 = KEY_F1 + 4;
inline constexpr int KEY_F6 = KEY_F1 + 5;
inline constexpr int KEY_F7 = KEY_F1 + 6;
inline constexpr int KEY_F8 = KEY_F1 + 7;
inline constexpr int KEY_F9 = KEY_F1 + 8;
inline constexpr int KEY_F10 = KEY_F1 + 9;
inline constexpr int KEY_F11 = KEY_F1 + 10;
inline constexpr int KEY_F12 = KEY_F1 + 11; // 65659

// The key code of a typed character.
constexpr int charKey(char32_t cp) {
    return cp < static_cast<char32_t>(KEY_VIRTUAL) ? static_cast<int>(cp)
                                                   : KEY_TEXT + static_cast<int>(cp);
}

// The character a key code types: 0 for special keys, control codes, 127 and
// the UTF-16 surrogates, which are no characters.
constexpr char32_t keyChar(int key) {
    constexpr int kDeleteChar = 127;
    if (key >= KEY_TEXT + KEY_VIRTUAL && key <= KEY_TEXT + static_cast<int>(kLastCodePoint))
        return static_cast<char32_t>(key - KEY_TEXT);
    if (key < kFirstPrintable || key >= KEY_VIRTUAL || key == kDeleteChar ||
        isSurrogate(static_cast<char32_t>(key)))
        return 0;
    return static_cast<char32_t>(key);
}

// Frame states of a dialog.
inline constexpr int FRAMESTATE_MINIMIZED = 1;
inline constexpr int FRAMESTATE_MAXIMIZED = 2;
inline constexpr int FRAMESTATE_NORMAL = 3;

// Tab-group codes of the member `group`.
inline constexpr int GROUP_NONE = 0;
inline constexpr int GROUP_BEGIN = 1;
inline constexpr int GROUP_WITHIN = 2;
inline constexpr int GROUP_END = 3;

} // namespace rt
