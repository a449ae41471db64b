#pragma once
// For the tests of the confirmation box on a real display: the programs' main
// window that owns the box, and the box once it is on the screen.

#include "tests/support/XvfbDisplay.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace testutil {

// The confirmation box on the screen, if any.
inline QMessageBox* shownBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
            return box;
    return nullptr;
}

// The box once it is on the screen and exposed, within `timeoutMs`; nullptr
// when none came.
inline QMessageBox* waitForBox(int timeoutMs) {
    QMessageBox* box = nullptr;
    waitFor(
        [&] {
            box = shownBox();
            return box != nullptr && box->windowHandle() != nullptr &&
                   box->windowHandle()->isExposed();
        },
        timeoutMs);
    return box != nullptr && box->windowHandle() != nullptr && box->windowHandle()->isExposed()
               ? box
               : nullptr;
}

// The programs' main window, the owner of the boxes, on the screen within
// `timeoutMs`.
inline bool showMainWindow(QWidget& mainWindow, int timeoutMs) {
    mainWindow.setWindowTitle(QStringLiteral("Ripristino"));
    mainWindow.resize(750, 160);
    mainWindow.show();
    return waitFor([&] { return mainWindow.windowHandle()->isExposed(); }, timeoutMs);
}

} // namespace testutil
