#include "runtime/gui/EditCaretStyle.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>

#include <algorithm>

namespace rt {

namespace {

// The application's style but for the caret's width, which is the width of
// the character right of the caret (of a blank at the end of the text).
class OverwriteCaretStyle : public QProxyStyle {
public:
    explicit OverwriteCaretStyle(QObject* parent) {
        setParent(parent);
        setObjectName(kName);
    }
    static constexpr char kName[] = "rtOverwriteCaretStyle";

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth)
            if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
                return blockWidth(*edit);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static int blockWidth(const QLineEdit& edit) {
        const QString text = edit.text();
        const int at = edit.cursorPosition();
        QString under = QStringLiteral(" ");
        if (at < text.size())
            under = text.mid(at, text.at(at).isHighSurrogate() ? 2 : 1);
        return std::max(1, edit.fontMetrics().horizontalAdvance(under));
    }
};

// One for the whole application, owned by it.
QStyle* overwriteCaretStyle() {
    auto* style =
        qApp->findChild<QProxyStyle*>(OverwriteCaretStyle::kName, Qt::FindDirectChildrenOnly);
    return style ? style : new OverwriteCaretStyle(qApp);
}

} // namespace

void setOverwriteCaret(QWidget& edit, bool on) {
    QStyle* wanted = on ? overwriteCaretStyle() : nullptr;
    const bool has = dynamic_cast<OverwriteCaretStyle*>(edit.style()) != nullptr;
    if (has != on)
        edit.setStyle(wanted);
}

} // namespace rt
