#pragma once
// The program's compiled-in resources: icons and the cursor.

namespace rt {

inline constexpr int ICON_MAIN = 500;      // main window
inline constexpr int ICON_DIALOG = 210;    // dialogs
inline constexpr int ICON_CHECKED = 310;   // checked cell
inline constexpr int ICON_UNCHECKED = 311; // unchecked cell
inline constexpr int CURSOR_ARROW = 0;     // the system's arrow
inline constexpr int CURSOR_BUSY = 3;      // the system's busy pointer
inline constexpr int CURSOR_PROGRAM = 999; // the program's own pointer

// True when the resource exists.
bool hasResource(int id);
// ":/vault/<id>.png", the Qt resource path of an id ("" when unknown).
const char* resourcePath(int id);

} // namespace rt
