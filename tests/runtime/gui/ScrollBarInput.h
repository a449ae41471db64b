#pragma once
// Mouse input on a scroll bar part, as a person gives it: presses, moves and
// releases on the Qt scroll bar at the places the style draws its arrows,
// page areas and thumb. Each step goes through the runtime's queue.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/XbpScrollBar.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace testutil {

inline QScrollBar* qtBar(const rt::XbpScrollBar& part) {
    return part.controlAs<QScrollBar>();
}

// The centre of a piece of the bar (SC_ScrollBarAddLine, ...SubPage,
// ...Slider) in the bar's Qt coordinates.
inline QPoint centreOf(QScrollBar* sb, QStyle::SubControl piece) {
    QStyleOptionSlider opt;
    opt.initFrom(sb);
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = sb->orientation();
    if (sb->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    opt.minimum = sb->minimum();
    opt.maximum = sb->maximum();
    opt.sliderPosition = sb->sliderPosition();
    opt.sliderValue = sb->value();
    opt.singleStep = sb->singleStep();
    opt.pageStep = sb->pageStep();
    opt.upsideDown = false;
    return sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, piece, sb).center();
}

inline void mouseOn(QScrollBar* sb, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const QPointF p(at);
    QMouseEvent ev(type, p, sb->mapToGlobal(p),
                   type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(sb, &ev);
}

// A click on a piece of the bar, handled through the queue.
inline void clickOn(const rt::XbpScrollBar& part, QStyle::SubControl piece) {
    QScrollBar* sb = qtBar(part);
    const QPoint at = centreOf(sb, piece);
    mouseOn(sb, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouseOn(sb, QEvent::MouseButtonRelease, at, Qt::NoButton);
    rt::processAppEvents();
}

// Presses the thumb and moves it by `along` units along the bar (the queue
// handled after each step); answers the point it holds it at.
inline QPoint grabThumbAndMove(const rt::XbpScrollBar& part, int along) {
    QScrollBar* sb = qtBar(part);
    const QPoint from = centreOf(sb, QStyle::SC_ScrollBarSlider);
    const QPoint to =
        sb->orientation() == Qt::Vertical ? from + QPoint(0, along) : from + QPoint(along, 0);
    mouseOn(sb, QEvent::MouseButtonPress, from, Qt::LeftButton);
    rt::processAppEvents();
    mouseOn(sb, QEvent::MouseMove, to, Qt::LeftButton);
    rt::processAppEvents();
    return to;
}

inline void releaseThumb(const rt::XbpScrollBar& part, QPoint at) {
    mouseOn(qtBar(part), QEvent::MouseButtonRelease, at, Qt::NoButton);
    rt::processAppEvents();
}

} // namespace testutil
