#pragma once
// Starting another program without risking the default error handling.

#include "runtime/core/Value.h"

namespace services {

// Starts a program through the runtime's program runner rt::RunShell with the
// first four elements of `command` (an array): the program, its arguments
// (one text split into words, never run by a shell, or an array of texts),
// a wait flag and a working folder. Pauses one second first. Any runtime
// error of the start, an element the array lacks included, gives the
// ownerless warning box "Errore nel lancio dell'applicazione." and false. A
// program that starts and then fails counts as started. The error block in
// force before the call is in force again afterwards.
bool CHECK_RUNPROGRAM(const rt::Value& command);

} // namespace services
