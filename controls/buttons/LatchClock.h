#pragma once
// The monotonic clock the push button's keyboard latch reads; tests inject
// their own.

#include "controls/buttons/KeyboardLatch.h"

#include <functional>

KeyboardLatch::Instant latchClockNow();
// Replaces the clock; an empty function restores the steady clock.
void setLatchClock(std::function<KeyboardLatch::Instant()> clock);
