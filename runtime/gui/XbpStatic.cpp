#include "runtime/gui/XbpStatic.h"

#include "runtime/core/ToInt.h"
#include "runtime/files/DriveMap.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/Resources.h"
#include "runtime/gui/StaticBoxFrame.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/WindowSystem.h"
#include "runtime/gui/XbpBitmap.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace rt {

namespace {

constexpr int kHorizontalAlignment = STATIC_TEXT_CENTER | STATIC_TEXT_RIGHT;

Qt::Alignment textAlignment(int options) {
    switch (options & kHorizontalAlignment) {
    case STATIC_TEXT_CENTER:
        return Qt::AlignHCenter;
    case STATIC_TEXT_RIGHT:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

std::string XbpStatic::displayText(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue; // a lone "&" marks the next character and is not shown
        }
        out += caption[i];
    }
    return out;
}

std::string XbpStatic::shownText() const {
    if (!caption.isText())
        return {};
    return plain_ ? caption.text() : displayText(caption.text());
}

bool XbpStatic::setCaption(const Value& c) {
    return showCaption(c, false);
}

bool XbpStatic::setPlainCaption(const Value& c) {
    return showCaption(c, true);
}

bool XbpStatic::showCaption(const Value& c, bool plain) {
    caption = c;
    plain_ = plain;
    if (!isCreated())
        return false;
    if (QWidget* w = widget()) {
        w->update();
        if (isVisible())
            flushWindowSystem();
    }
    return true;
}

void XbpStatic::afterCreate() {
    const Size s = currentSize();
    if (autoSize && type == STATIC_TEXT && caption.isText() && !caption.text().empty() &&
        s.w == 0 && s.h == 0) {
        const Size ext = textMetrics().textSize(font(), shownText());
        setSize({ext.w + 4, ext.h + 2});
    }
}

void XbpStatic::paintBackground() {
    XbpIWindow::paintBackground();
    if (type == STATIC_RAISEDBOX || type == STATIC_RECESSEDBOX)
        drawBoxFrame(*impl().surface, type == STATIC_RAISEDBOX);
}

void XbpStatic::drawNative(QPainter& p, int w, int h) {
    const QColor fg = QColor::fromRgb(toQRgb(resolvedForeground(*this), qRgb(0, 0, 0)));
    switch (type) {
    case STATIC_TEXT:
        if (caption.isText()) {
            p.setPen(fg);
            p.setFont(toQFont(font()));
            p.drawText(QRect(0, 0, w, h),
                       static_cast<int>(textAlignment(options) | Qt::AlignVCenter),
                       QString::fromStdString(shownText()));
        }
        break;
    case STATIC_GROUPBOX: {
        p.setFont(toQFont(font()));
        const int th = p.fontMetrics().height();
        p.setPen(QColor(128, 128, 128));
        p.drawRect(QRect(0, th / 2, w - 1, h - th / 2 - 1));
        if (caption.isText() && !caption.text().empty()) {
            const QString t = QString::fromStdString(shownText());
            const int tw = p.fontMetrics().horizontalAdvance(t);
            p.fillRect(QRect(6, 0, tw + 4, th), QColor::fromRgb(backgroundRgb(*this)));
            p.setPen(fg);
            p.drawText(QRect(8, 0, tw, th), Qt::AlignLeft | Qt::AlignVCenter, t);
        }
        break;
    }
    case STATIC_ICON:
    case STATIC_BITMAP:
        if (caption.isNumber() && hasResource(toInt(caption.number()))) {
            QPixmap pm(QString::fromLatin1(resourcePath(toInt(caption.number()))));
            if (type == STATIC_ICON)
                pm = pm.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawPixmap((w - pm.width()) / 2, (h - pm.height()) / 2, pm);
        } else if (type == STATIC_BITMAP && caption.isText() && !caption.text().empty()) {
            const ResolvedPath path = DriveMap::instance().resolve(caption.text());
            QPixmap pm(path ? QString::fromStdString(path.host.string()) : QString());
            if (!pm.isNull())
                p.drawPixmap(0, h - pm.height(), pm);
        } else if (const auto bmp = caption.as<XbpBitmap>(); type == STATIC_BITMAP && bmp) {
            // A bitmap object shows what it holds now, from the bottom-left
            // corner; an empty one leaves the background.
            const QImage img = bmp->image();
            if (!img.isNull())
                p.drawImage(0, h - img.height(), img);
        }
        break;
    default:
        break;
    }
}

} // namespace rt
