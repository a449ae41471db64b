#include "runtime/gui/XbpDesktop.h"

#include "runtime/gui/GuiProgram.h"

#include <QGuiApplication>
#include <QScreen>

namespace rt {

Size XbpDesktop::currentSize() const {
    ensureGuiApplication();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        return {double(s->geometry().width()), double(s->geometry().height())};
    return {1024, 768};
}

} // namespace rt
