#include "runtime/platform/SystemMetrics.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace rt {

namespace {

int styleMetric(QStyle::PixelMetric metric, int fallback) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return fallback;
    return QApplication::style()->pixelMetric(metric);
}

QRect screenRect(bool available) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return available ? screen->availableGeometry() : screen->geometry();
}

} // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return screenRect(false).width();
    case SM_CYSCREEN:
        return screenRect(false).height();
    case SM_CXFULLSCREEN:
        return screenRect(true).width();
    case SM_CYFULLSCREEN:
        return screenRect(true).height() - styleMetric(QStyle::PM_TitleBarHeight, 22);
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return styleMetric(QStyle::PM_ScrollBarExtent, 17);
    case SM_CYCAPTION:
        return styleMetric(QStyle::PM_TitleBarHeight, 22);
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return styleMetric(QStyle::PM_SmallIconSize, 16);
    case SM_CYMENU:
        return 19;
    case SM_CMOUSEBUTTONS:
        return 3;
    default:
        return 0;
    }
}

} // namespace rt
