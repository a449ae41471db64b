#pragma once
// The multi-line entry part, shown in a Qt plain-text edit without line
// wrapping, so that Up and Down move between the lines of the text (see
// EditPart.h). The text keeps its line breaks as given: a text set with
// "\r\n" comes back with "\r\n", and every character, "\r" included, counts
// in the positions. Enter types a break of the form the text already uses
// ("\n" in a text without one). The view shows whole lines only, however
// high the part: scrolled or not, its last line is never cut.

#include "runtime/gui/EditPart.h"

namespace rt {

class XbpMLE : public EditPart {
    RT_PART_CLASS(XbpMLE, EditPart)

public:
    XbpMLE() : EditPart(0) {}

    // true: Tab moves the focus on; false: Tab types a tab character.
    // Shift+Tab always moves the focus back.
    bool ignoreTab = false;

    // The line (from 1) that holds the character at position pos (from 1);
    // position 0 and an empty text answer 1, a position past the end the
    // last line.
    int lineFromChar(int pos) const;
    // Scrolls the view so that the line holding position pos is the first
    // shown, as far as the text reaches; the mark is not moved.
    bool setFirstChar(int pos);
    // The position of the first character of the first line shown.
    int queryFirstChar() const;

protected:
    QWidget* makeControl(QWidget* box) override;
    EditKeyOptions keyOptions() const override;
    void showModel() override;
    bool controlMark(QString& text, int& anchor, int& caret) const override;
};

} // namespace rt
