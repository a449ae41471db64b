#pragma once
// The push button's keyboard latch. An Enter or Space that activates the
// button sets it; while it is set, further Enter and Space keys (the
// typematic repeat of a held key) do not activate again. It lapses at the
// first event the button handles more than 1.2 seconds after it was set, and
// it is cleared whenever the button takes the focus.
//
// Times are readings of a monotonic clock (any epoch), so the latch cannot
// stick when the time of day wraps at midnight or is set back.
//
// The latch is the push button's swActivatedByKeyboard (isSet()) and the
// time it was set, varTimer (a monotonic reading rather than the seconds
// since midnight, for the reason above).

#include <chrono>

namespace controls {

class KeyboardLatch {
public:
    using Instant = std::chrono::nanoseconds; // monotonic clock reading
    static constexpr std::chrono::milliseconds kLapse{1200};

    bool isSet() const { return set_; }
    void set(Instant now) {
        set_ = true;
        since_ = now;
    }
    void clear() { set_ = false; }
    // Clears a set latch when strictly more than `kLapse` has passed.
    void releaseIfLapsed(Instant now) {
        if (set_ && now - since_ > kLapse)
            set_ = false;
    }

private:
    bool set_ = false;
    Instant since_{};
};

} // namespace controls
