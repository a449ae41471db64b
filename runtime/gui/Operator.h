#pragma once
// Who answers the confirmation boxes of the process.
//
// VAULT_OPERATOR names an answers file (OperatorScript.h); VAULT_TRANSCRIPT a
// file that receives one line for every box (OperatorTranscript.h). Both are
// read from the environment at the first box (or at reload()).
//
// A person can answer when a display is there: QT_QPA_PLATFORM names a
// platform other than offscreen and minimal, or DISPLAY or WAYLAND_DISPLAY is
// set. The offscreen and minimal platforms show nothing to anybody, so without
// a script they count as "no operator".

#include "runtime/gui/MessageBox.h"
#include "runtime/gui/OperatorScript.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct BoxRecord;

// True when a person can see a window (see above).
bool displayAvailable();

// The message for standard error when the operator's files rule the program
// out; nullopt otherwise. A VAULT_OPERATOR file that cannot be read, is no
// ordinary file or exceeds its bound (OperatorFiles.h) counts as no operator,
// so a mistyped name never runs a job unattended with every box answered by
// Escape; so does a VAULT_TRANSCRIPT that cannot be written (transcriptProblem:
// no ordinary file, or a folder that is not there). Whether a person or only a
// script can answer where the program runs is the platform's choice
// (PlatformChoice.h).
std::optional<std::string> operatorUnavailableReason();

// Called by the program's start-up before the application object exists and
// before any file is touched: without an operator, writes the reason to
// standard error and ends the process with exit code 2.
void ensureOperatorAvailable();

// The process's operator (a runtime singleton, used on the GUI thread).
class Operator {
public:
    static Operator& instance();

    // Reads VAULT_OPERATOR and VAULT_TRANSCRIPT again and starts the script
    // from its first answer.
    void reload();

    // True when VAULT_OPERATOR is set (its answers may have run out).
    bool scripted();

    // Answers a box: by the script when there is one, by the person at the
    // display otherwise, by its Escape answer when nobody is there; writes the
    // transcript line. Used by ConfirmBox.
    int answer(QWidget* owner, const BoxRequest& request);

    // Answers still unused in the script (tests).
    std::size_t answersLeft();

    // A stand-in for the person at the display (tests): it answers the boxes
    // that no script answers, and sees their owner. An empty function
    // restores the real dialog.
    using Person = std::function<int(QWidget* owner, const BoxRequest& request)>;
    void setPerson(Person person);

private:
    Operator() = default;
    void load();
    int scriptedAnswer(const BoxRequest& request, BoxRecord& record);

    bool loaded_ = false;
    bool scripted_ = false;
    std::vector<OperatorAnswer> answers_;
    std::size_t next_ = 0;
    std::string transcriptPath_;
    bool transcriptWarned_ = false;
    Person person_;
};

} // namespace rt
