#include "controls/entry/SleEditTarget.h"

#include "runtime/gui/EventCodes.h"
#include "runtime/gui/EventQueue.h"
#include "services/Beeps.h"

using namespace services;

namespace controls {

namespace {
constexpr int kDefaultBeep = 1;
} // namespace

entry::Mark SleEditTarget::queryMarked() const {
    const auto m = field_.queryMarked();
    return {m[0], m[1]};
}

void SleEditTarget::showText(const std::string& text) {
    field_.replaceText(text);
}

void SleEditTarget::beep() {
    BEEP(kDefaultBeep);
}

void SleEditTarget::postKeyToSelf(int key) {
    rt::PostAppEvent(rt::EVENT_KEYBOARD, key, rt::Value(), field_.self());
}

void SleEditTarget::postKeyToParent(int key) {
    if (auto parent = field_.parent())
        rt::PostAppEvent(rt::EVENT_KEYBOARD, key, rt::Value(), parent);
}

bool SleEditTarget::inCellGroup() const {
    const auto parent = field_.parent();
    return parent && parent->isDerivedFrom("XbpCellGroup");
}

} // namespace controls
