#include "controls/entry/DateSLE.h"

#include "controls/entry/DateEditRules.h"
#include "runtime/core/DateFormat.h"

namespace controls {

void DateSLE::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                   std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                   std::optional<bool> visible) {
    SeparatedSLE::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    bufferLength = entry::dateFieldLength();
}

void DateSLE::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                     std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                     std::optional<bool> visible) {
    MyXbpSLE::create(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    clear();
}

rt::Value DateSLE::setData(std::optional<rt::Value> value) {
    if (value && !value->isNil())
        return MyXbpSLE::setData(rt::Value(entry::dateText(*value)));
    if (!dataLink.isBlock())
        return rt::Value();
    return MyXbpSLE::setData(rt::Value(entry::dateLinkText(dataLink.eval({rt::Value()}))));
}

rt::Value DateSLE::getData() {
    const rt::Value d(entry::fieldDate(editBuffer().text()));
    if (dataLink.isBlock())
        dataLink.eval({d, rt::Value(self())});
    return d;
}

void DateSLE::clear() {
    setData(rt::Value(rt::Date()));
}

bool DateSLE::inClassValidate() {
    const entry::DateCheck r = entry::dateCheck(editBuffer().text(), checkEmpty);
    MyXbpSLE::setData(rt::Value(r.text));
    return r.valid;
}

entry::SeparatedRules DateSLE::separatedRules() const {
    return entry::dateRules(bufferLength, deleteWithSpace);
}

} // namespace controls
