#pragma once
// Checks that vaultload applies to what it reads from a volume before it
// writes anything. A control file comes from a removable medium and is outside
// input: its names and folders must never steer a write outside the recorded
// or the given folder, and its numbers must describe a piece that can exist.

#include "copie/control_record.h"

#include <string>

// True when `name` can be used as a plain file name inside the target folder:
// not empty, not "." or "..", without "\", "/", ":", NUL or any other control
// character.
bool restorePieceNameIsSafe(const std::string& name);

// True when `folder` is an absolute drive path "X:\...\" (a letter, ":", a
// separator first, a "\" last) none of whose components is "..".
bool restoreFolderIsSafe(const std::string& folder);

// True when the numbers of a piece record describe a possible piece: none
// negative and the piece no longer than the bytes that remain of the file.
bool restorePieceIsPlausible(const ControlRecord& piece);

// True when none of the header record's numbers is negative.
bool restoreHeaderIsPlausible(const ControlRecord& header);
