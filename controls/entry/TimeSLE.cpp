#include "controls/entry/TimeSLE.h"

#include "controls/entry/SleEditTarget.h"
#include "controls/entry/TimeEditRules.h"

void TimeSLE::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                   std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                   std::optional<bool> visible) {
    MyXbpSLE::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    checkEmpty = false;
    deleteWithSpace = false;
    showSeconds = false;
    selectBuffer = true;
    overwriteCaret = true; // digits overwrite
    undoInit.clear();
}

void TimeSLE::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                     std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                     std::optional<bool> visible) {
    bufferLength = entry::timeLayout(showSeconds).length;
    MyXbpSLE::create(std::move(parent), std::move(owner), pos, size, std::move(pp),
                     visible.value_or(true));
    setData(rt::Value(entry::blankText(entry::timeLayout(showSeconds))));
}

void TimeSLE::destroy() {
    checkEmpty = false;
    deleteWithSpace = false;
    showSeconds = false;
    undoInit.clear();
    MyXbpSLE::destroy();
}

rt::Value TimeSLE::setData(std::optional<rt::Value> value) {
    rt::Value v = value.value_or(rt::Value());
    if (v.isNil()) {
        if (!dataLink.isBlock())
            return rt::Value(editBuffer().text());
        v = dataLink.eval({rt::Value()});
    }
    return MyXbpSLE::setData(rt::Value(entry::timeText(v, showSeconds)));
}

bool TimeSLE::undo() {
    setData(rt::Value(undoInit));
    return true;
}

bool TimeSLE::inClassValidate() const {
    return entry::timeValid(editBuffer().text(), showSeconds, checkEmpty);
}

void TimeSLE::setInputFocus() {
    undoInit = editBuffer().text();
    MyXbpSLE::setInputFocus();
}

void TimeSLE::keyboard(int nKey) {
    auto keep = self();
    SleEditTarget target(
        *this, [this](int k) { MyXbpSLE::keyboard(k); }, [this] { return canEditNow(); });
    entry::separatedKeyboard(target, nKey, entry::timeRules(showSeconds, deleteWithSpace));
}

bool TimeSLE::exitIsValid() {
    return MyXbpSLE::exitIsValid() && inClassValidate();
}
