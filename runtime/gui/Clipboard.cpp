#include "runtime/gui/Clipboard.h"

#include "runtime/gui/GuiProgram.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rt {

std::string clipboardText() {
    ensureGuiApplication();
    return QGuiApplication::clipboard()->text().toStdString();
}

void setClipboardText(const std::string& text) {
    ensureGuiApplication();
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace rt
