#include "runtime/gui/Operator.h"

#include "runtime/core/Process.h"
#include "runtime/core/ReasonLine.h"
#include "runtime/gui/MessageBoxDialog.h"
#include "runtime/gui/OperatorDriveRemap.h"
#include "runtime/gui/OperatorFiles.h"
#include "runtime/gui/OperatorTranscript.h"
#include "runtime/gui/PlatformChoice.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {

// The platform plug-in name: the running application's, or the one
// QT_QPA_PLATFORM asks for (without its options).
std::string platformName() {
    if (QGuiApplication::instance() != nullptr) {
        return QGuiApplication::platformName().toStdString();
    }
    const std::string value = GetEnv("QT_QPA_PLATFORM");
    return value.substr(0, value.find(':'));
}

void warn(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

} // namespace

bool displayAvailable() {
    if (headlessPlatform(platformName())) {
        return false;
    }
    return !GetEnv("DISPLAY").empty() || !GetEnv("WAYLAND_DISPLAY").empty();
}

std::optional<std::string> operatorUnavailableReason() {
    const std::string transcript = GetEnv("VAULT_TRANSCRIPT");
    if (!transcript.empty()) {
        if (auto problem = transcriptProblem(transcript)) {
            return problem;
        }
    }
    const std::string script = GetEnv("VAULT_OPERATOR");
    if (!script.empty()) {
        std::string text;
        return readOperatorScript(script, text);
    }
    return std::nullopt;
}

void ensureOperatorAvailable() {
    if (const auto reason = operatorUnavailableReason()) {
        tellWhy(*reason);
        std::exit(2);
    }
}

Operator& Operator::instance() {
    static Operator op;
    return op;
}

void Operator::reload() {
    loaded_ = false;
    load();
}

void Operator::load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    answers_.clear();
    next_ = 0;
    transcriptWarned_ = false;
    transcriptPath_ = GetEnv("VAULT_TRANSCRIPT");
    const std::string script = GetEnv("VAULT_OPERATOR");
    scripted_ = !script.empty();
    if (scripted_) {
        std::string text;
        if (const auto problem = readOperatorScript(script, text)) {
            warn(*problem + "; every box gets its Escape answer");
        } else {
            answers_ = parseOperatorScript(text);
        }
    }
}

bool Operator::scripted() {
    load();
    return scripted_;
}

std::size_t Operator::answersLeft() {
    load();
    return answers_.size() - next_;
}

int Operator::scriptedAnswer(const BoxRequest& request, BoxRecord& record) {
    const int escape = escapeAnswer(request.buttons);
    if (next_ >= answers_.size()) {
        record.unanswered = true;
        warn("VAULT_OPERATOR: no answer left for the box \"" + request.title + "\"");
        return escape;
    }
    const OperatorAnswer& a = answers_[next_++];
    const std::vector<int> set = buttonAnswers(request.buttons);
    if (a.code == 0 || std::find(set.begin(), set.end(), a.code) == set.end()) {
        // A word the box has no button for: the box is left the way Escape
        // leaves it, never with a guess.
        record.unfit = a.word;
        warn("VAULT_OPERATOR line " + std::to_string(a.line) + ": \"" + a.word +
             "\" does not answer the box \"" + request.title + "\"; it gets its Escape answer");
        return escape;
    }
    if (!a.driveEntry.empty()) {
        std::string why;
        if (!applyOperatorDriveEntry(a.driveEntry, &why)) {
            // Answering as scripted would work on the volume that was meant
            // to be swapped out.
            record.remapFailed = a.driveEntry;
            warn("VAULT_OPERATOR line " + std::to_string(a.line) + ": " + why +
                 "; the box gets its Escape answer");
            return escape;
        }
        record.remap = a.driveEntry;
    }
    return a.code;
}

void Operator::setPerson(Person person) {
    person_ = std::move(person);
}

int Operator::answer(QWidget* owner, const BoxRequest& request) {
    load();
    BoxRecord record;
    record.title = request.title;
    record.text = boxText(request.text);
    record.buttons = request.buttons;
    record.style = request.style;
    record.defaultButton = request.defaultButton;

    if (scripted_) {
        record.answer = scriptedAnswer(request, record);
    } else if (person_) {
        record.answer = person_(owner, request);
    } else if (displayAvailable() &&
               qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        record.answer = runMessageBoxDialog(owner, request);
    } else {
        record.answer = escapeAnswer(request.buttons);
        record.unanswered = true;
        warn("no operator for the box \"" + request.title + "\"; it gets its Escape answer");
    }

    if (!transcriptPath_.empty() && !appendTranscript(transcriptPath_, record) &&
        !transcriptWarned_) {
        transcriptWarned_ = true;
        warn("cannot write the transcript VAULT_TRANSCRIPT=" + transcriptPath_);
    }
    return record.answer;
}

} // namespace rt
