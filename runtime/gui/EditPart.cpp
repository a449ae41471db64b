#include "runtime/gui/EditPart.h"

#include "runtime/gui/EditDisplay.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/PartImpl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>
#include <QPoint>
#include <QWidget>

#include <algorithm>

namespace rt {

namespace {

constexpr QRgb kDefaultEditBackground = qRgb(255, 255, 255);
constexpr QRgb kDefaultEditText = qRgb(0, 0, 0);

class SystemClipboard : public EditClipboard {
public:
    std::string text() const override { return QGuiApplication::clipboard()->text().toStdString(); }
    void setText(const std::string& t) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(t));
    }
};

std::string textOf(const Value& v) {
    switch (v.type()) {
    case 'C':
        return v.text();
    case 'N': {
        const double n = v.number();
        if (n == static_cast<double>(static_cast<long long>(n)))
            return std::to_string(static_cast<long long>(n));
        return std::to_string(n);
    }
    case 'L':
        return v.logical() ? "T" : "F";
    default:
        return {};
    }
}

} // namespace

EditPart::EditPart(int limit) : bufferLength(limit), model_(limit) {}

void EditPart::applyToWidget() {
    XbpIWindow::applyToWidget();
    QWidget* w = widget();
    if (!w)
        return;
    QPalette pal = w->palette();
    // Without colours of its own an edit is white, not the ground it stands on.
    const bool ownBackground =
        std::any_of(presParamList().begin(), presParamList().end(), [](const PresParamPair& p) {
            return p.id == PP_BACKGROUND || p.id == PP_DISABLED_BACKGROUND;
        });
    const QRgb bg = ownBackground ? toQRgb(resolvedBackground(*this), kDefaultEditBackground)
                                  : kDefaultEditBackground;
    const QRgb fg = toQRgb(resolvedForeground(*this), kDefaultEditText);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, bg);
        pal.setColor(group, QPalette::Text, fg);
    }
    w->setPalette(pal);
    showModel();
}

Value EditPart::setData(const std::optional<Value>& value) {
    if (!value) {
        if (!dataLink.isBlock())
            return Value(editBuffer());
        model_.setText(textOf(dataLink.eval({Value()})));
    } else {
        model_.setText(textOf(*value));
    }
    showModel();
    return Value(editBuffer());
}

Value EditPart::getData() {
    Value text(editBuffer());
    if (dataLink.isBlock())
        dataLink.eval({text});
    return text;
}

void EditPart::setMarked(const std::array<int, 2>& mark) {
    model_.setMark(mark[0], mark[1]);
    showModel();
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
        XbpIWindow::keyboard(nKey);
        return;
    }
    model_.setBufferLength(bufferLength);
    SystemClipboard clip;
    applyEditKey(model_, nKey, options, clip);
    showModel();
    runSlot(Cb::Keyboard, nKey);
}

void EditPart::lbDown(const Point& pos) {
    if (QWidget* w = widget()) {
        const QPoint at(static_cast<int>(pos.x), w->height() - static_cast<int>(pos.y));
        model_.setCaret(editModelPos(model_.chars(), displayIndexAt(at), keyOptions().multiLine));
        showModel();
    }
    XbpIWindow::lbDown(pos);
}

} // namespace rt
