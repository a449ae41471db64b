#include "runtime/gui/MonotonicClock.h"

#include <chrono>

namespace rt {

namespace {
MonotonicClock& injected() {
    static MonotonicClock c;
    return c;
}
} // namespace

double monotonicSeconds() {
    if (injected())
        return injected()();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void setMonotonicClock(MonotonicClock clock) {
    injected() = std::move(clock);
}

} // namespace rt
