#include "controls/buttons/LatchClock.h"

namespace {
std::function<KeyboardLatch::Instant()>& injected() {
    static std::function<KeyboardLatch::Instant()> clock;
    return clock;
}
} // namespace

KeyboardLatch::Instant latchClockNow() {
    if (injected())
        return injected()();
    return std::chrono::duration_cast<KeyboardLatch::Instant>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void setLatchClock(std::function<KeyboardLatch::Instant()> clock) {
    injected() = std::move(clock);
}
