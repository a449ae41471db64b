#pragma once
// Qt input held in the runtime's queue and its guarded re-delivery to a
// native control (layer-internal; XbpNativePart and the input filter use it).
//
// The input filter captures every key, pointer and wheel input aimed at a
// part's widgets, keeps a copy here and queues the runtime event. When the
// runtime dispatches it, the part's base callback hands the copy back to the
// control with deliverToControl(): a fresh copy is sent behind a guard that
// the filter lets through inside the control's widget tree; where the input
// climbs to the part's own box or above (the control ignored it), it is eaten
// and reported as ignored.

#include "runtime/core/Value.h"
#include "runtime/gui/XbpIWindow.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <memory>

class QKeyEvent;

namespace rt {

struct AppEventRecord;

struct NativeInput {
    std::unique_ptr<QEvent> event; // the captured copy
    QPointer<QWidget> receiver;    // where Qt sent it (pointer input); may be gone
    int nEvent = 0;                // the runtime event it travels with
    int keyCode = 0;               // the runtime key code of a key press
};
using NativeInputRef = std::shared_ptr<const NativeInput>;

// Queues a runtime event that carries native input. toFocusOwner: the
// target is the runtime's focus owner when the event is dispatched (keys).
void postInput(int nEvent, const Value& mp1, const PartRef& target, bool toFocusOwner,
               NativeInputRef native);

// The part an event record goes to now (the focus owner for keys, the part
// that got a key's press for its release); nullptr: no target.
PartRef inputTarget(const AppEventRecord& r);

// While alive, the native input belongs to the event being dispatched to part.
class NativeInputScope {
public:
    NativeInputScope(const XbpIWindow* part, NativeInputRef in);
    ~NativeInputScope();
    NativeInputScope(const NativeInputScope&) = delete;
    NativeInputScope& operator=(const NativeInputScope&) = delete;
};
// AppEvent took a record: its native input belongs to the next handleEvent
// of its target (the program's own event loop).
void noteTakenInput(const PartRef& target, NativeInputRef in);
// The native input of the event code being dispatched to part; nullptr when
// the event came from program code.
const NativeInput* currentNativeInput(const XbpIWindow* part, int nEvent);

// ---- re-delivery ------------------------------------------------------------
// Sends a copy of ev to receiver (inside part's control) behind the guard.
// Answers true when the control accepted it; false when it was ignored (it
// reached the part's box) or could not be delivered.
bool deliverToControl(XbpIWindow& part, QWidget* receiver, const QEvent& ev);
// A key press the control got: its release goes to the same part.
void noteKeyPressDelivered(int qtKey, const PartRef& part);

// The filter's side of the guard: answers true when a non-spontaneous input
// event seen during a re-delivery must be eaten (it left the control's tree);
// false lets it through. Not re-delivering: false.
bool redeliveryEats(QWidget* receiver, QEvent* event);
bool redelivering();

// True when w is part of the widget tree under box (box itself excluded),
// popups of that tree included.
bool insideControl(const QWidget* box, const QWidget* w);

// The Windows virtual-key code of a Qt special key (0: none), and back.
int virtualKeyOf(int qtKey);
int qtKeyOfVirtual(int vk);

// A Qt key press for a runtime key code; nullptr for 0 and codes without one.
std::unique_ptr<QKeyEvent> keyEventFor(int code);

} // namespace rt
