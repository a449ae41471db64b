#pragma once
// The restore program's command line.

#include "copie/JobUi.h"
#include "runtime/files/OpenFolder.h"

#include <string>

namespace vaultload {

// What the command line asks for.
struct RestoreCommandLine {
    std::string sourceFolder; // the backup folder on the volumes, ending with "\"
    std::string targetFolder; // parameter 2 lower-cased, ending with "\"; "" without it
    bool copy2Source = true;  // true: into the folders recorded on the volumes
    rt::OpenFolder target;    // the folder of parameter 2, opened and locked
};

// Checks the command-line parameters (rt::PCount / rt::PValue): one or two;
// parameter 2, lower-cased and without one final "\", must be an existing
// folder (checked first); parameter 1, right-trimmed, must have ":" as its
// second character. A failed check shows its message and ends the program.
// The folder of parameter 2 is opened as it was given, before lower-casing
// (the exact name wins over one that differs in letter case), and locked
// for the job: a folder another run holds ends the program at once.
RestoreCommandLine restoreCommandLine(copie::JobUi& ui);

} // namespace vaultload
