#pragma once
// Messages in the main window's status area, and numbered lines in the
// debug window.

#include "runtime/core/Value.h"

#include <string>

// Shows the message in the status area (MESSAGEBOX()) in the largest font of
// p_FontMessage from 12 points down that fits it; when none fits the font is
// left as it was. Answers NIL, or true when the status area is not created.
rt::Value MESSAGGIO(const std::string& msg);

// The edit field of the debug window, as APPENDING_DEBUG uses it. The
// runtime's multi-line edit takes this role once it exists.
class DebugEdit {
public:
    virtual ~DebugEdit() = default;
    virtual std::string editBuffer() const = 0;
    virtual void setData(const std::string& text) = 0;
    virtual void setFirstChar(int pos) = 0;
};

// The buffer with the line appended as "\r\n" + its number (3 places, more
// when needed) + " " + line; the number is the buffer's line count before the
// append (1 for an empty buffer).
std::string appendDebugLine(const std::string& buffer, const std::string& line);

// Appends the line to child 1 of pr_FormDebug's drawing area and shows the
// end. Without the form or its edit field nothing happens.
void APPENDING_DEBUG(const std::string& line);
