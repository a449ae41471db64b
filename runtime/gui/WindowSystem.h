#pragma once
// What a job that runs without an event loop needs of the window system:
// its exposures and the paints they ask for handled now, never user input.

namespace rt {

// Handles the window system's pending events except user input (keys and
// mouse stay queued for later): exposures, window-manager reports and the
// screen updates they ask for. Paints only show the retained surfaces; paint
// callbacks run when the program's own event handling runs, not in the middle
// of a drawing. Does nothing without an application or when called again from
// within itself.
void flushWindowSystem();

// Installs flushWindowSystem as the runtime's pause hook, so that a pause
// keeps the windows painted (Process.h, setPauseHook).
void installWindowSystemPauseHook();

} // namespace rt
