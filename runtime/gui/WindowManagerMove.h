#pragma once
// A top-level window moved with the pointer by the window manager, asked
// with what the X server itself says rather than with Qt's idea of where the
// window is: a window manager reparents a new window into a frame at the
// screen's origin and moves the frame a moment later, and Qt, asking where
// its window is in between, keeps the origin until the window manager next
// reports a move. A move started from that stale place would take the
// pointer as held elsewhere on the window, and the window would leap.

#include <QPoint>

#include <optional>

class QWindow;

namespace rt {

// Where the X server has the top left of the drawing area of `window` on the
// screen; nullopt when the window is not an X11 one or the server does not
// say.
std::optional<QPoint> windowOriginOnServer(const QWindow& window);

// Whether a window manager serves the move below for `window` (where the
// window is not an X11 one, whether the platform may).
bool windowManagerMoves(const QWindow& window);

// Asks the window manager to move `window` with the pointer, whose left
// button is down at `pointer` on the screen: the press's own screen position,
// which the X server gives with the event. The window manager takes the
// pointer and moves the window by exactly the pointer's motion from there.
// False when no window manager serves such a move; the caller then moves the
// window itself.
bool startWindowManagerMove(QWindow& window, QPoint pointer);

// Whether the left button is down now as the X server has it. While a
// window manager's move runs the window sees no button event (the window
// manager holds the pointer), so this tells whether such a move may still
// run.
bool leftButtonDown(const QWindow& window);

// Withdraws the request when the button came up before the window manager
// took the pointer (the release came to the window), so that no move starts
// later without a button held.
void cancelWindowManagerMove(QWindow& window);

} // namespace rt
