#pragma once
// Messages in the main window's status area, and numbered lines in the
// debug window.

#include "runtime/core/Value.h"

#include <string>

namespace windows {

// Shows the message in the status area (MESSAGEBOX()) in the largest font of
// p_FontMessage from 12 points down that fits it; when none fits the font is
// left as it was. Answers NIL, or true when the status area is not created.
rt::Value MESSAGGIO(const std::string& msg);

// The line APPENDING_DEBUG adds for line number n: "\r\n", n right-aligned
// in 3 places (more when needed), a blank, the text.
std::string debugLine(int n, const std::string& line);

// Appends a line numbered with the line that held the last character before
// to the multi-line edit named 1 in pr_FormDebug's drawing area, and scrolls
// to the end. Without the form or its edit nothing happens.
void APPENDING_DEBUG(const std::string& line);

} // namespace windows
