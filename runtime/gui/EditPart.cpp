#include "runtime/gui/EditPart.h"

#include "runtime/core/Text.h"
#include "runtime/gui/BrowseCellText.h"
#include "runtime/gui/Clipboard.h"
#include "runtime/gui/EditCaretStyle.h"
#include "runtime/gui/EditColours.h"
#include "runtime/gui/EditDisplay.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/NativeInput.h"
#include "runtime/gui/PartImpl.h"

#include <QWidget>

#include <algorithm>

namespace rt {

namespace {

std::string textOf(const Value& v) {
    switch (v.type()) {
    case 'C':
        return v.text();
    case 'N':
        return defaultNumberText(v);
    case 'L':
        return v.logical() ? "T" : "F";
    default:
        return {};
    }
}

} // namespace

EditPart::EditPart(int limit) : bufferLength(limit), model_(limit) {}

void EditPart::applyToWidget() {
    XbpNativePart::applyToWidget();
    QWidget* w = control();
    if (!w)
        return;
    setOverwriteCaret(*w, overwriteCaret); // first: a new style polishes the widget
    applyEditColours(*this, *w);
    showModel();
}

void EditPart::setEditBuffer(const Value& v) {
    model_.setText(textOf(v));
    showModel();
}

void EditPart::setMarked(const std::array<int, 2>& mark) {
    model_.setMark(mark[0], mark[1]);
    showModel();
}

bool EditPart::replaceText(const std::string& text) {
    const bool done = model_.replaceAll(ToChars(text));
    showModel();
    return done;
}

bool EditPart::undo() {
    const bool done = model_.undo();
    showModel();
    return done;
}

bool EditPart::cutMarked() {
    SystemClipboard clip;
    const bool done = editCut(model_, clip);
    showModel();
    return done;
}

bool EditPart::copyMarked() {
    SystemClipboard clip;
    return editCopy(model_, clip);
}

bool EditPart::pasteMarked() {
    SystemClipboard clip;
    model_.setBufferLength(bufferLength);
    const bool done = editPaste(model_, clip, keyOptions().multiLine);
    showModel();
    return done;
}

bool EditPart::deleteMarked() {
    const bool done = model_.deleteMarked();
    showModel();
    return done;
}

bool EditPart::hasInputFocus() const {
    return SetAppFocus().get() == this;
}

void EditPart::keyboard(int nKey) {
    const EditKeyOptions options = keyOptions();
    const bool tabTyped = nKey == KEY_TAB && options.tabInserts;
    if ((nKey == KEY_TAB && !tabTyped) || nKey == KEY_SHIFT_TAB) {
        XbpIWindow::keyboard(nKey); // the runtime's traversal
        return;
    }
    model_.setBufferLength(bufferLength);
    SystemClipboard clip;
    const EditKeyResult result = applyEditKey(model_, nKey, options, clip);
    showModel();
    if (result == EditKeyResult::NotMine && passesUnusedKeys())
        dispatchAppEvent(EVENT_KEYBOARD, nKey, Value(), nullptr, false);
    runSlot(Cb::Keyboard, nKey);
}

void EditPart::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    auto keep = weak_from_this().lock();
    // A key's release changes neither text nor mark in the control: no need
    // to compare the whole text after it.
    const NativeInput* in =
        nEvent == EVENT_NATIVEINPUT ? currentNativeInput(this, EVENT_NATIVEINPUT) : nullptr;
    const bool release = in && in->event && in->event->type() == QEvent::KeyRelease;
    XbpNativePart::handleEvent(nEvent, mp1, mp2);
    if (nEvent == EVENT_KEYBOARD || release || !isCreated())
        return;
    QString shown;
    int anchor = 0;
    int caret = 0;
    if (!controlMark(shown, anchor, caret))
        return;
    const bool multiLine = keyOptions().multiLine;
    if (shown != editDisplayText(model_.chars(), multiLine)) {
        forgetShownText(*control());
        showModel(); // the control never changes the text
        return;
    }
    const int a = editModelPos(model_.chars(), anchor, multiLine);
    const int c = editModelPos(model_.chars(), caret, multiLine);
    if (a != model_.mark().anchor || c != model_.mark().caret)
        model_.setMark(a, c);
}

} // namespace rt
