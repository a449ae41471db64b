#include "controls/entry/TimeSLE.h"

#include "controls/entry/TimeEditRules.h"

namespace controls {

void TimeSLE::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                   std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                   std::optional<bool> visible) {
    SeparatedSLE::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    showSeconds = false;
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
    showSeconds = false;
    SeparatedSLE::destroy();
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

bool TimeSLE::inClassValidate() {
    return entry::timeValid(editBuffer().text(), showSeconds, checkEmpty);
}

entry::SeparatedRules TimeSLE::separatedRules() const {
    return entry::timeRules(showSeconds, deleteWithSpace);
}

} // namespace controls
