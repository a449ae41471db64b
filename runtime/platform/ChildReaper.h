#pragma once
// The child reaper: a program started without waiting for it is waited for on
// a thread of its own, so that it never lingers as a zombie once it ends. The
// threads are joined, never left to end on their own while the process runs:
// each start joins the reapers that are done, and waitForReapers() joins them
// all, so nothing of a reaper outlives the moment its caller looks.

#include <sys/types.h>

namespace rt {

// Reaps `pid` (a child of this process) in the background when it ends.
void reapInBackground(pid_t pid);

// Waits until every program handed to reapInBackground has ended and been
// reaped, and its reaper is gone.
void waitForReapers();

} // namespace rt
