#pragma once
// Where Qt calls into the runtime (event handlers, the input filter, queued
// calls, timers) no exception may leave: Qt does not support exceptions
// thrown through its event loop. fromQt() runs such code; an exception it
// raises (a program exit, a runtime error) is kept, the runtime's wait is
// woken, and rethrowFromQt() throws it again once control is back in the
// runtime (after processEvents returns in AppEvent, processAppEvents, the
// window-system flush). The first exception wins; later ones are dropped.

#include <exception>
#include <utility>

namespace rt {

void stashExceptionFromQt(std::exception_ptr e);
// Throws the kept exception, if any, and forgets it.
void rethrowFromQt();
bool exceptionFromQtPending();

template <class F> void fromQt(F&& f) noexcept {
    try {
        std::forward<F>(f)();
    } catch (...) {
        stashExceptionFromQt(std::current_exception());
    }
}

} // namespace rt
