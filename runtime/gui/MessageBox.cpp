#include "runtime/gui/MessageBox.h"

#include "runtime/gui/Operator.h"

#include <algorithm>

namespace rt {

std::vector<int> buttonAnswers(int buttons) {
    switch (buttons) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int escapeAnswer(int buttons) {
    const std::vector<int> set = buttonAnswers(buttons);
    for (int preferred : {IDCANCEL, IDNO, IDABORT}) {
        for (int a : set) {
            if (a == preferred) {
                return a;
            }
        }
    }
    return IDOK;
}

bool escapeCloses(int buttons) {
    const std::vector<int> set = buttonAnswers(buttons);
    return set.size() == 1 || std::find(set.begin(), set.end(), IDCANCEL) != set.end();
}

int defaultAnswer(int buttons, int defaultButton) {
    const std::vector<int> set = buttonAnswers(buttons);
    std::size_t index = 0;
    switch (defaultButton & 0xF00) {
    case MB_DEFBUTTON2:
        index = 1;
        break;
    case MB_DEFBUTTON3:
        index = 2;
        break;
    default:
        break;
    }
    return index < set.size() ? set[index] : set.front();
}

std::string boxText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

int ConfirmBox(QWidget* owner, const std::string& text, const std::string& title, int buttons,
               int style, int defaultButton) {
    return ConfirmBox(owner, BoxRequest{text, title, buttons, style, defaultButton});
}

int ConfirmBox(QWidget* owner, const BoxRequest& request) {
    return Operator::instance().answer(owner, request);
}

} // namespace rt
