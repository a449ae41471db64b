#pragma once
// The single-line entry part. Its text, mark, length limit, changed flag and
// undo live in an EditModel; the Qt line edit only shows them. Keys reach the
// part through the runtime's queue and its keyboard callback; the base
// keyboard applies the edit keys of EditKeys.h to the model, moves the focus
// on Tab and Shift+Tab and ignores key 0.
//
// Positions count characters from 1 (see EditModel.h). queryMarked answers
// {anchor, caret}; setMarked clamps both ends to 1 .. length + 1. setData
// never cuts a text to bufferLength; typing and pasting respect it.

#include "runtime/gui/EditKeys.h"
#include "runtime/gui/EditModel.h"
#include "runtime/gui/XbpIWindow.h"

#include <array>
#include <optional>

namespace rt {

inline constexpr int XBPSLE_LEFT = 1;
inline constexpr int XBPSLE_RIGHT = 2;
inline constexpr int XBPSLE_CENTER = 3;
// bufferLength of a new single-line part.
inline constexpr int XBPSLE_DEFAULT_BUFFERLENGTH = 32;

class XbpSLE : public XbpIWindow {
public:
    std::string className() const override { return "XbpSLE"; }
    std::vector<std::string> classChain() const override { return {"XbpSLE", "XbpIWindow"}; }

    XbpSLE();

    // The most characters typing and pasting may make (0: no limit). Read
    // afresh at every edit.
    int bufferLength = XBPSLE_DEFAULT_BUFFERLENGTH;
    int align = XBPSLE_LEFT; // read at create

    // ---- data link -----------------------------------------------------------
    // A block called with NIL to read the value and with a value to store it.
    Value dataLink;
    // The application's validation block (the part itself never runs it).
    Value validate;
    // The text shown for a value: a text as it is, NIL as "", other values
    // in their usual text form. Without a value the data link's is taken
    // (nothing changes when there is no link). Answers the text shown.
    virtual Value setData(const std::optional<Value>& value = std::nullopt);
    // The text; with a data link the text is also stored through it.
    virtual Value getData();

    // ---- text and mark -------------------------------------------------------
    std::string editBuffer() const { return model_.text(); }
    std::array<int, 2> queryMarked() const { return {model_.mark().anchor, model_.mark().caret}; }
    void setMarked(const std::array<int, 2>& mark);
    bool changed() const { return model_.changed(); }
    void setChanged(bool c) { model_.setChanged(c); }

    // ---- editing commands (program code and the popup menus) ----------------
    // undo puts back the text as it was before its first change; the others
    // act on the mark through the runtime's clipboard. Each answers whether
    // it changed anything (copyMarked: whether something was copied).
    virtual bool undo();
    virtual bool cutMarked();
    virtual bool copyMarked();
    virtual bool pasteMarked();
    virtual bool deleteMarked();

    bool hasInputFocus() const;

    // The edit keys; Tab / Shift+Tab move the focus; key 0 does nothing.
    void keyboard(int nKey) override;
    // A press puts the caret under the pointer.
    void lbDown(const Point& pos) override;

    // The model itself, for the layer's tests.
    const EditModel& model() const { return model_; }

protected:
    QWidget* makeWidget(QWidget* parentWidget) override;
    void applyToWidget() override;
    // Shows the model in the widget (after every change).
    void showModel();
    // The model position under a point of the part (bottom-left coordinates).
    int positionAt(const Point& pos) const;
    EditModel& editModel() { return model_; }

private:
    EditModel model_;
};

} // namespace rt
