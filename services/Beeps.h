#pragma once
// Message beeps, the restore-up event sound, and playing and stopping a wave
// file.

#include <string>

namespace services {

// Sounds the beep of `type`: with no wave-output device always the error
// beep; otherwise 1 the default beep, 2 the error beep, -20 the current
// user's restore-up event sound (nothing when none is configured), any other
// n the message beep (n - 1) * 16 (3 question, 4 warning, 5 information),
// cut to the 32-bit range the call takes. Always answers false.
bool BEEP(int type);

// Starts playing the wave file `file` (a Windows path) and returns at once.
void PLAYWAVEFILE(const std::string& file);

// Stops the wave sound that is playing.
void STOPSOUND();

} // namespace services
