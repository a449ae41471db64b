#include "runtime/gui/ChildDialogFrame.h"

#include "runtime/gui/PresParam.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/Resources.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace rt {

namespace {

const QColor kFace(212, 208, 200);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);
const QColor kTitleLeft(10, 36, 106);
const QColor kTitleRight(166, 202, 240);
const QColor kTitleText(255, 255, 255);
constexpr int kIconSize = 16;
constexpr int kTitleGap = 3; // between the bar's edge, the icon and the text

// Raised edge: light above and left, shadows below and right.
void drawRaisedEdge(QPainter& p, int w, int h) {
    p.setPen(kLight);
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(kShadow);
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
    p.setPen(kDarkShadow);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
}

} // namespace

double childFrameBorder(int borderStyle) {
    return borderStyle == kBorderStyleNone ? 0 : kChildFrameBorder;
}

Rect childClientRect(const Size& outer, bool titleBar, double border) {
    const double b = border;
    const double title = titleBar ? kChildTitleHeight : 0;
    const double w = std::max(0.0, outer.w - 2 * b);
    const double h = std::max(0.0, outer.h - 2 * b - title);
    return {b, b, b + w, b + h};
}

void drawChildFrame(QPainter& p, int w, int h, const ChildFrameLook& look) {
    const int b = static_cast<int>(look.border);
    p.fillRect(QRect(0, 0, w, h), kFace);
    if (b > 0) {
        drawRaisedEdge(p, w, h);
    }
    if (!look.titleBar)
        return;
    const int th = static_cast<int>(kChildTitleHeight) - 1; // one line of face below
    const QRect bar(b, b, std::max(0, w - 2 * b), th);
    QLinearGradient grad(bar.topLeft(), bar.topRight());
    grad.setColorAt(0, kTitleLeft);
    grad.setColorAt(1, kTitleRight);
    p.fillRect(bar, grad);
    int textLeft = bar.left() + kTitleGap;
    if (look.icon && hasResource(look.icon)) {
        const QPixmap icon =
            QPixmap(QString::fromLatin1(resourcePath(look.icon)))
                .scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap(textLeft, bar.top() + (th - icon.height()) / 2, icon);
        textLeft += kIconSize + kTitleGap;
    }
    QFont font = toQFont(defaultFont());
    font.setBold(true);
    p.setFont(font);
    p.setPen(kTitleText);
    const QRect textRect(textLeft, bar.top(), std::max(0, bar.right() - kTitleGap - textLeft), th);
    const QString text = p.fontMetrics().elidedText(QString::fromStdString(look.title),
                                                    Qt::ElideRight, textRect.width());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace rt
