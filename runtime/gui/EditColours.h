#pragma once
// The colours of a control that shows text on a ground of its own (entry
// fields, lists, spin buttons): the part's foreground and background. Without
// a background of its own such a control is white, not the ground it stands
// on.

class QWidget;

namespace rt {

class XbpIWindow;

void applyEditColours(const XbpIWindow& part, QWidget& control);

} // namespace rt
