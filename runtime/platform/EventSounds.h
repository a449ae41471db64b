#pragma once
// Where the current user's sound for an icon style is configured: the same
// registry events a message beep and a message box sound.

#include <string>

namespace rt {

// The event of an icon style ("SystemHand" for MB_ICONERROR, ...; ".Default"
// for any other style).
std::string EventSoundName(int style);
// The key under HKEY_CURRENT_USER whose default value names the event's sound.
std::string EventSoundKey(int style);

} // namespace rt
