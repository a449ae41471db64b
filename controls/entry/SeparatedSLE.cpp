#include "controls/entry/SeparatedSLE.h"

#include "controls/entry/SleEditTarget.h"

namespace controls {

void SeparatedSLE::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                        std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                        std::optional<bool> visible) {
    MyXbpSLE::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    checkEmpty = false;
    deleteWithSpace = false;
    selectBuffer = true;
    overwriteCaret = true; // digits overwrite
    undoInit.clear();
}

void SeparatedSLE::destroy() {
    checkEmpty = false;
    deleteWithSpace = false;
    undoInit.clear();
    MyXbpSLE::destroy();
}

bool SeparatedSLE::undo() {
    setData(rt::Value(undoInit));
    return true;
}

void SeparatedSLE::setInputFocus() {
    undoInit = editBuffer().text();
    MyXbpSLE::setInputFocus();
}

void SeparatedSLE::keyboard(int nKey) {
    auto keep = self();
    SleEditTarget target(
        *this, [this](int k) { MyXbpSLE::keyboard(k); }, [this] { return canEditNow(); });
    entry::separatedKeyboard(target, nKey, separatedRules());
}

bool SeparatedSLE::exitIsValid() {
    return MyXbpSLE::exitIsValid() && inClassValidate();
}

} // namespace controls
