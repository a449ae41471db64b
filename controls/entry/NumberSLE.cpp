#include "controls/entry/NumberSLE.h"

#include "controls/entry/NumberEditRules.h"
#include "controls/entry/SleEditTarget.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Text.h"
#include "services/NumberHelpers.h"

#include <algorithm>

using namespace services;

namespace controls {

namespace {
constexpr int kDefaultLength = 10;
} // namespace

void NumberSLE::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                     std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                     std::optional<bool> visible) {
    MyXbpSLE::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    align = rt::XBPSLE_RIGHT;
    pictureInput.clear();
    pictureShow.clear();
    conversionNumber = 1;
    swSeparMigliaia = false;
}

void NumberSLE::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                       std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                       std::optional<bool> visible) {
    if (!aLength)
        aLength = kDefaultLength;
    if (!nDecim)
        nDecim = 0;
    makePicture();
    bufferLength = *aLength;
    MyXbpSLE::create(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
}

void NumberSLE::destroy() {
    conversionNumber = 1;
    pictureInput.clear();
    pictureShow.clear();
    swSeparMigliaia = false;
    MyXbpSLE::destroy();
}

void NumberSLE::makePicture() {
    const entry::NumberPictures p =
        entry::makePicture(aLength.value_or(kDefaultLength), nDecim.value_or(0), swSeparMigliaia);
    pictureInput = p.input;
    pictureShow = p.show;
}

rt::Value NumberSLE::setData(std::optional<rt::Value> value) {
    std::optional<std::string> text;
    std::optional<double> shown; // the number behind the text, when one
    if (value && !value->isNil()) {
        text = entry::numberDataText(*value, conversionNumber, pictureShow);
        if (value->isNumber())
            shown = value->number() * conversionNumber;
    } else if (dataLink.isBlock()) {
        const rt::Value linked = dataLink.eval({rt::Value()});
        text = entry::numberLinkText(linked, conversionNumber, pictureShow);
        if (linked.isNumber() || linked.isText())
            shown = (linked.isNumber() ? linked.number() : entry::numberOfText(linked.text())) *
                    conversionNumber;
    }
    if (!text)
        return rt::Value();
    if (shown && !entry::showsExactly(*shown, pictureShow)) {
        // Never another number than the one given: the text stays as it was.
        rt::raiseError(
            rt::RuntimeError(rt::EG_ARG, "Number cannot be shown exactly", 0, "setData"));
        return rt::Value();
    }
    return MyXbpSLE::setData(rt::Value(*text));
}

rt::Value NumberSLE::getData() {
    const rt::Value v(MY_DIVISION(entry::numberOfText(editBuffer().text()), conversionNumber));
    if (dataLink.isBlock())
        dataLink.eval({v, rt::Value(self())});
    return v;
}

std::string NumberSLE::refreshData() {
    const std::string t = entry::numberText(entry::numberOfText(editBuffer().text()), pictureShow);
    if (isEnabled())
        setData(rt::Value(t));
    return t;
}

void NumberSLE::setBufferSelect() {
    // A number too large for the picture is shown longer than the picture:
    // it is marked whole too.
    const int width = std::max(rt::CharLen(pictureShow), rt::CharLen(editBuffer().text()));
    setMarked({1, width + 1});
}

void NumberSLE::setInputFocus() {
    auto keep = self();
    const double v = entry::numberOfText(editBuffer().text());
    if (isEnabled())
        setData(rt::Value(entry::numberText(v, pictureInput)));
    MyXbpSLE::setInputFocus();
    setBufferSelect();
}

void NumberSLE::killInputFocus() {
    auto keep = self();
    refreshData();
    MyXbpSLE::killInputFocus();
}

void NumberSLE::keyboard(int nKey) {
    auto keep = self();
    SleEditTarget target(
        *this, [this](int k) { MyXbpSLE::keyboard(k); }, [this] { return canEditNow(); });
    entry::numberKeyboard(target, nKey, {aLength.value_or(kDefaultLength), nDecim.value_or(0)});
}

} // namespace controls
