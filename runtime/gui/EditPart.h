#pragma once
// What the single-line and multi-line entry parts share: an EditModel that
// owns the text, mark, length limit, changed flag and undo (the Qt widget
// only shows it), the data link, and the editing commands. Keys reach the
// part through the runtime's queue and its keyboard callback; the base
// keyboard applies the edit keys of EditKeys.h to the model, moves the focus
// on Tab and Shift+Tab (unless the part types Tab) and ignores key 0.
//
// Positions count characters from 1 (see EditModel.h). queryMarked answers
// {anchor, caret}; setMarked clamps both ends to 1 .. length + 1. setData
// never cuts a text to bufferLength; typing and pasting respect it.

#include "runtime/gui/EditKeys.h"
#include "runtime/gui/EditModel.h"
#include "runtime/gui/XbpIWindow.h"

#include <array>
#include <optional>

class QPoint;

namespace rt {

class EditPart : public XbpIWindow {
public:
    explicit EditPart(int bufferLength);

    // The most characters typing and pasting may make (0: no limit). Read
    // afresh at every edit.
    int bufferLength;

    // ---- data link -----------------------------------------------------------
    // A block called with NIL to read the value and with a value to store it.
    Value dataLink;
    // The application's validation block (the part itself never runs it).
    Value validate;
    // Shows the text of a value: a text as it is, NIL as "", a number or a
    // logical in its usual text form. Without a value the data link's is
    // taken (nothing changes when there is no link). Answers the text shown.
    virtual Value setData(const std::optional<Value>& value = std::nullopt);
    // The text; with a data link the text is also stored through it.
    virtual Value getData();

    // ---- text and mark -------------------------------------------------------
    std::string editBuffer() const { return model_.text(); }
    std::array<int, 2> queryMarked() const { return {model_.mark().anchor, model_.mark().caret}; }
    void setMarked(const std::array<int, 2>& mark);
    bool changed() const { return model_.changed(); }
    void setChanged(bool c) { model_.setChanged(c); }
    const EditModel& model() const { return model_; }

    // ---- editing commands (program code and the popup menus) ----------------
    // undo puts back the text as it was before its first change; the others
    // act on the mark through the clipboard. Each answers whether it changed
    // anything (copyMarked: whether something was copied).
    virtual bool undo();
    virtual bool cutMarked();
    virtual bool copyMarked();
    virtual bool pasteMarked();
    virtual bool deleteMarked();

    bool hasInputFocus() const;

    void keyboard(int nKey) override;
    // A press puts the caret under the pointer.
    void lbDown(const Point& pos) override;

protected:
    void applyToWidget() override;
    // How the keys act (single or multi-line, Tab typed or not).
    virtual EditKeyOptions keyOptions() const = 0;
    // Shows the model in the widget (after every change).
    virtual void showModel() = 0;
    // The display index under a widget point (Qt's top-left coordinates).
    virtual int displayIndexAt(const QPoint& at) const = 0;

private:
    EditModel model_;
};

} // namespace rt
