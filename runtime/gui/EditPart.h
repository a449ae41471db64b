#pragma once
// What the single-line and multi-line entry parts share: an EditModel that
// owns the text, mark, length limit, changed flag and undo (the Qt control
// only shows it), the data link, and the editing commands.
//
// Keys reach the part through the runtime's queue and its keyboard callback.
// Unlike other native parts, the base keyboard does not hand keys to the Qt
// control: it applies the edit keys of EditKeys.h to the model, moves the
// focus on Tab and Shift+Tab (unless the part types Tab), ignores key 0, and
// gives a key that means nothing to an edit (Enter in a single line, F1..F12)
// once to the application's default handling. Clicks, drags and double
// clicks do reach the control, which marks text natively; the mark is then
// taken over into the model (a text change by the control is never taken:
// the model's text is shown again).
//
// Positions count characters from 1 (see EditModel.h). queryMarked answers
// {anchor, caret}; setMarked clamps both ends to 1 .. length + 1. setData
// never cuts a text to bufferLength; typing and pasting respect it.

#include "runtime/gui/DataRef.h"
#include "runtime/gui/EditKeys.h"
#include "runtime/gui/EditModel.h"
#include "runtime/gui/XbpNativePart.h"

#include <array>
#include <optional>

class QString;

namespace rt {

class EditPart : public XbpNativePart, public DataRef {
    RT_PART_CLASS(EditPart, XbpNativePart)

public:
    explicit EditPart(int bufferLength);

    // The most characters typing and pasting may make (0: no limit). Read
    // afresh at every edit.
    int bufferLength;

    // The caret is a block over the next character (for parts whose keys
    // overwrite); read when the control is made or re-shown.
    bool overwriteCaret = false;

    // ---- data -----------------------------------------------------------------
    // The application's validation block (the part itself never runs it).
    Value validate;
    // setData shows the text of a value: a text as it is, NIL as "", a number
    // or a logical in its usual text form (see DataRef for the data link);
    // the mark becomes a bare caret at 1 and `changed` false. It never cuts a
    // text to bufferLength.
    Value editBuffer() const override { return Value(model_.text()); }

    // ---- text and mark -------------------------------------------------------
    std::array<int, 2> queryMarked() const { return {model_.mark().anchor, model_.mark().caret}; }
    void setMarked(const std::array<int, 2>& mark);
    bool changed() const { return model_.changed(); }
    // The whole text replaced as a key would change it: `changed` set and
    // undoable, unlike setData; caret at 1. Answers whether it changed.
    bool replaceText(const std::string& text);
    void setChanged(bool c) { model_.setChanged(c); }
    const EditModel& model() const { return model_; }

    // ---- editing commands (program code and the popup menus) ----------------
    // undo puts back the text as it was before its first change; the others
    // act on the mark through the clipboard. Each answers whether it changed
    // anything (copyMarked: whether something was copied).
    bool undo() override;
    virtual bool cutMarked();
    virtual bool copyMarked();
    virtual bool pasteMarked();
    virtual bool deleteMarked();

    bool hasInputFocus() const;

    void keyboard(int nKey) override;
    // After the control saw a click, a drag or a double click, its mark is
    // taken into the model.
    void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {}) override;

protected:
    void applyToWidget() override;
    void setEditBuffer(const Value& v) override;
    // How the keys act (single or multi-line, Tab typed or not).
    virtual EditKeyOptions keyOptions() const = 0;
    // Whether a key that means nothing to the edit goes on to the
    // application's default handling (its SetAppEvent block, if any).
    virtual bool passesUnusedKeys() const { return true; }
    // Shows the model in the widget (after every change).
    virtual void showModel() = 0;
    // The control's mark as display indexes {anchor, caret}, and its text;
    // false when there is no control.
    virtual bool controlMark(QString& text, int& anchor, int& caret) const = 0;

private:
    EditModel model_;
};

} // namespace rt
