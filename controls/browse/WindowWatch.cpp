#include "controls/browse/WindowWatch.h"

#include <QEvent>
#include <QWidget>

namespace controls {

WindowWatch::WindowWatch(QWidget* window, std::function<void()> onChange)
    : onChange_(std::move(onChange)) {
    if (window)
        window->installEventFilter(this);
}

bool WindowWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Hide:
        onChange_();
        break;
    case QEvent::WindowStateChange:
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isMinimized())
            onChange_();
        break;
    default:
        break;
    }
    return false;
}

} // namespace controls
