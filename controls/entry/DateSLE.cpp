#include "controls/entry/DateSLE.h"

#include "controls/entry/DateEditRules.h"
#include "controls/entry/SleEditTarget.h"
#include "runtime/core/DateFormat.h"

void DateSLE::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                   std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                   std::optional<bool> visible) {
    MyXbpSLE::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    bufferLength = entry::dateFieldLength();
    checkEmpty = false;
    deleteWithSpace = false;
    selectBuffer = true;
    overwriteCaret = true; // digits overwrite
    undoInit.clear();
}

void DateSLE::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                     std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                     std::optional<bool> visible) {
    MyXbpSLE::create(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    clear();
}

void DateSLE::destroy() {
    checkEmpty = false;
    deleteWithSpace = false;
    undoInit.clear();
    MyXbpSLE::destroy();
}

rt::Value DateSLE::setData(std::optional<rt::Value> value) {
    if (value && !value->isNil())
        return MyXbpSLE::setData(rt::Value(entry::dateText(*value)));
    if (!dataLink.isBlock())
        return rt::Value();
    return MyXbpSLE::setData(rt::Value(entry::dateLinkText(dataLink.eval({rt::Value()}))));
}

rt::Value DateSLE::getData() {
    const rt::Value d(rt::CToD(editBuffer().text()));
    if (dataLink.isBlock())
        dataLink.eval({d, rt::Value(self())});
    return d;
}

void DateSLE::clear() {
    setData(rt::Value(rt::Date()));
}

bool DateSLE::undo() {
    setData(rt::Value(undoInit));
    return true;
}

bool DateSLE::inClassValidate() {
    const entry::DateCheck r = entry::dateCheck(editBuffer().text(), checkEmpty);
    MyXbpSLE::setData(rt::Value(r.text));
    return r.valid;
}

void DateSLE::setInputFocus() {
    undoInit = editBuffer().text();
    MyXbpSLE::setInputFocus();
}

void DateSLE::keyboard(int nKey) {
    auto keep = self();
    SleEditTarget target(
        *this, [this](int k) { MyXbpSLE::keyboard(k); }, [this] { return canEditNow(); });
    entry::separatedKeyboard(target, nKey, entry::dateRules(bufferLength, deleteWithSpace));
}

bool DateSLE::exitIsValid() {
    return MyXbpSLE::exitIsValid() && inClassValidate();
}
