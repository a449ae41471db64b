#pragma once
// The runtime's input policy (layer-internal): one application-level filter
// catches every key (presses and releases), shortcut override, input-method,
// pointer and wheel input aimed at a part's widgets at the first receiver,
// keeps a copy, queues the runtime event and eats the Qt event. Keys go to
// the runtime's focus owner, pointer input to the part under the pointer
// (the pressed part while it captures the mouse); a part that is disabled
// itself gets no presses, releases or clicks. Nothing reaches a Qt
// control until the runtime dispatches it (see NativeInput.h). Input for
// widgets that are no part's (message boxes, file dialogs) passes.

#include <QObject>

class QWidget;

namespace rt {

class InputFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The runtime key code of a Qt key event; 0 when it has none.
    static int keyCode(int qtKey, int modifiers, const QString& text);

private:
    // Polish, focus and pointer-tracking events of the parts' widgets.
    bool otherEvent(QWidget* w, QEvent* event);
};

} // namespace rt
