#pragma once
// Catches Qt key and mouse input on the parts' widgets, translates it into
// runtime events and queues it (layer-internal).

#include <QObject>

namespace rt {

class InputFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The runtime key code of a Qt key event; 0 when it has none.
    static int keyCode(int qtKey, int modifiers, const QString& text);
};

} // namespace rt
