#include "runtime/gui/MessageBoxErrorPresenter.h"

#include "runtime/core/Process.h"
#include "runtime/gui/MessageBox.h"

namespace rt {

std::string errorBoxText(const RuntimeError& error) {
    std::string text = error.description.empty() ? std::string("Runtime error") : error.description;
    if (!error.operation.empty()) {
        text += "\nOperation: " + error.operation;
    }
    if (!error.filename.empty()) {
        text += "\nFile: " + error.filename;
    }
    text += "\nGeneral code: " + std::to_string(error.genCode);
    text += "\nOS code: " + std::to_string(error.osCode);
    if (error.subCode != 0) {
        text += "\nSub-code: " + std::to_string(error.subCode);
    }
    return text;
}

void presentErrorInBox(const RuntimeError& error) {
    ConfirmBox(nullptr, errorBoxText(error), kErrorBoxTitle, MB_OK, MB_ICONERROR);
}

void installMessageBoxErrorPresenter() {
    setErrorPresenter(presentErrorInBox);
}

} // namespace rt
