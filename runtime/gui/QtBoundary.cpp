#include "runtime/gui/QtBoundary.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace rt {

namespace {
std::exception_ptr& stashed() {
    static std::exception_ptr e;
    return e;
}
} // namespace

void stashExceptionFromQt(std::exception_ptr e) {
    if (!stashed())
        stashed() = std::move(e);
    // The runtime's wait for events returns, so the exception surfaces.
    if (auto* d = QCoreApplication::eventDispatcher())
        d->interrupt();
}

void rethrowFromQt() {
    if (auto e = std::exchange(stashed(), nullptr))
        std::rethrow_exception(e);
}

bool exceptionFromQtPending() {
    return stashed() != nullptr;
}

} // namespace rt
