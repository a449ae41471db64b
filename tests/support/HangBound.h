#pragma once
// Bounds a test step that would block for ever if the code under test went
// wrong (opened a pipe, locked what it holds): SIGALRM (default action: the
// process ends) arrives after a while, so the suite fails instead of hanging.
// Restores the previous alarm.

#include <unistd.h>

namespace testutil {

class HangBound {
public:
    static constexpr unsigned kSeconds = 20;
    HangBound() : previous_(::alarm(kSeconds)) {}
    ~HangBound() { ::alarm(previous_); }
    HangBound(const HangBound&) = delete;
    HangBound& operator=(const HangBound&) = delete;

private:
    unsigned previous_;
};

} // namespace testutil
