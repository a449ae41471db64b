#include "runtime/gui/DialogModalState.h"

#include <QWidget>

namespace rt {

bool setModalState(XbpDialog& dialog, int state) {
    QWidget* w = dialog.widget();
    if (!w || (state != MODALSTATE_NONE && state != MODALSTATE_APPLICATION))
        return false;
    const Qt::WindowModality m =
        state == MODALSTATE_APPLICATION ? Qt::ApplicationModal : Qt::NonModal;
    if (w->windowModality() == m)
        return true;
    // Qt takes a new modality only on a hidden window.
    const bool shown = w->isVisible();
    if (shown)
        w->hide();
    w->setWindowModality(m);
    if (shown)
        w->show();
    return true;
}

int modalState(const XbpDialog& dialog) {
    const QWidget* w = dialog.widget();
    return w && w->windowModality() == Qt::ApplicationModal ? MODALSTATE_APPLICATION
                                                            : MODALSTATE_NONE;
}

} // namespace rt
