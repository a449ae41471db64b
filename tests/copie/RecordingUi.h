#pragma once
// A recording operator and window for the jobs of both programs: every box,
// caption, bar maximum and bar value is kept; each scripted answer may first
// run an action (inserting another medium). Without a scripted answer a box
// gets what Escape gives: OK for an OK box, No for a Yes/No box.

#include "copie/JobUi.h"
#include "runtime/core/Process.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace copie_test {

struct Box {
    std::string text;
    int buttons = 0;
    int style = 0;
};

class RecordingUi : public copie::JobUi {
public:
    struct Answer {
        int result;
        std::function<void()> before;
    };
    std::deque<Answer> answers;
    std::vector<Box> boxes;
    std::vector<std::string> captions;
    std::vector<double> displays;
    std::vector<double> maxima;
    // Boxes after which the operator is taken to be asked for ever.
    std::size_t patience = 50;

    // Every box shown so far, one a line (for failure messages).
    std::string transcript() const {
        std::string out;
        for (const Box& b : boxes)
            out += b.text + "\n";
        return out;
    }
    // The last box's text, "" when none was shown.
    std::string lastBox() const { return boxes.empty() ? "" : boxes.back().text; }

    int messageBox(const std::string& text, int buttons, int style, int) override {
        boxes.push_back({text, buttons, style});
        if (boxes.size() > patience)
            throw std::runtime_error("the operator is asked forever");
        if (answers.empty())
            return buttons == rt::MB_OK ? rt::IDOK : rt::IDNO;
        Answer a = answers.front();
        answers.pop_front();
        if (a.before)
            a.before();
        return a.result;
    }
    void setProgressMaximum(double m) override { maxima.push_back(m); }
    void displayProgress(double v) override { displays.push_back(v); }
    void setCaption(const std::string& t) override { captions.push_back(t); }

protected:
    void quit() override { throw rt::ProgramExit(2); }
};

} // namespace copie_test
