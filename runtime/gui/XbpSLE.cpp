#include "runtime/gui/XbpSLE.h"

#include "runtime/core/Text.h"
#include "runtime/gui/EditDisplay.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/PartImpl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <climits>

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
    case 'U':
        return {};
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

XbpSLE::XbpSLE() : model_(XBPSLE_DEFAULT_BUFFERLENGTH) {}

QWidget* XbpSLE::makeWidget(QWidget* parentWidget) {
    auto* edit = new QLineEdit(parentWidget);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setMaxLength(INT_MAX); // the model decides the length
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    return edit;
}

void XbpSLE::applyToWidget() {
    XbpIWindow::applyToWidget();
    auto* edit = qobject_cast<QLineEdit*>(widget());
    if (!edit)
        return;
    edit->setAlignment(align == XBPSLE_RIGHT    ? Qt::AlignRight | Qt::AlignVCenter
                       : align == XBPSLE_CENTER ? Qt::AlignHCenter | Qt::AlignVCenter
                                                : Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = edit->palette();
    const QRgb bg = toQRgb(resolvedBackground(*this), kDefaultEditBackground);
    const QRgb fg = toQRgb(resolvedForeground(*this), kDefaultEditText);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, bg);
        pal.setColor(group, QPalette::Text, fg);
    }
    edit->setPalette(pal);
    showModel();
}

void XbpSLE::showModel() {
    if (auto* edit = qobject_cast<QLineEdit*>(widget()))
        showEditModel(*edit, model_);
}

Value XbpSLE::setData(const std::optional<Value>& value) {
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

Value XbpSLE::getData() {
    Value text(editBuffer());
    if (dataLink.isBlock())
        dataLink.eval({text});
    return text;
}

void XbpSLE::setMarked(const std::array<int, 2>& mark) {
    model_.setMark(mark[0], mark[1]);
    showModel();
}

bool XbpSLE::undo() {
    const bool done = model_.undo();
    showModel();
    return done;
}

bool XbpSLE::cutMarked() {
    SystemClipboard clip;
    const bool done = editCut(model_, clip);
    showModel();
    return done;
}

bool XbpSLE::copyMarked() {
    SystemClipboard clip;
    return editCopy(model_, clip);
}

bool XbpSLE::pasteMarked() {
    SystemClipboard clip;
    model_.setBufferLength(bufferLength);
    const bool done = editPaste(model_, clip, false);
    showModel();
    return done;
}

bool XbpSLE::deleteMarked() {
    const bool done = model_.deleteMarked();
    showModel();
    return done;
}

bool XbpSLE::hasInputFocus() const {
    return SetAppFocus().get() == this;
}

void XbpSLE::keyboard(int nKey) {
    if (nKey == KEY_TAB || nKey == KEY_SHIFT_TAB) {
        XbpIWindow::keyboard(nKey);
        return;
    }
    model_.setBufferLength(bufferLength);
    SystemClipboard clip;
    applyEditKey(model_, nKey, EditKeyOptions{}, clip);
    showModel();
    runSlot(Cb::Keyboard, nKey);
}

int XbpSLE::positionAt(const Point& pos) const {
    auto* edit = qobject_cast<QLineEdit*>(widget());
    if (!edit)
        return model_.mark().caret;
    const QPoint at(static_cast<int>(pos.x), edit->height() - static_cast<int>(pos.y));
    return Utf16ToChar(model_.chars(), edit->cursorPositionAt(at));
}

void XbpSLE::lbDown(const Point& pos) {
    model_.setCaret(positionAt(pos));
    showModel();
    XbpIWindow::lbDown(pos);
}

} // namespace rt
