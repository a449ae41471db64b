#include "windows/StatusLine.h"

#include "runtime/core/Settings.h"
#include "runtime/core/Text.h"
#include "runtime/gui/StaticData.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpMLE.h"
#include "windows/FontNames.h"
#include "windows/StatusLineFitting.h"
#include "windows/WindowPlacement.h"

using namespace rt;

namespace windows {

namespace {

constexpr int kLineNumberWidth = 3;
constexpr int kDebugEditName = 1;

std::string fontMessage() {
    const Value v = publics().get("p_FontMessage");
    return v.isText() ? v.text() : defaultFont().face;
}

} // namespace

Value MESSAGGIO(const std::string& text) {
    const PartRef area = MESSAGEBOX();
    const std::string msg = " " + ConvToOemCP(LTrim(text));
    if (!area)
        return {};
    if (area->status() != 1)
        return true;
    const std::string face = fontMessage();
    const auto fit = largestFittingSize(
        [&](int n) { return CHECK_DIM_CAR(area, CREA_CAR(n, face), msg); }, area->currentSize());
    if (fit)
        area->setFontCompoundName(CREA_CAR(*fit, face));
    if (const auto st = std::dynamic_pointer_cast<XbpStatic>(area))
        setData(*st, RTrim(msg));
    return {};
}

std::string debugLine(int n, const std::string& line) {
    std::string number = std::to_string(n);
    if (static_cast<int>(number.size()) < kLineNumberWidth)
        number = PadL(number, kLineNumberWidth);
    return "\r\n" + number + " " + line;
}

void APPENDING_DEBUG(const std::string& line) {
    if (!JobContext::visible("pr_FormDebug"))
        return;
    const auto form = JobContext::get("pr_FormDebug").as<XbpDialog>();
    if (!form)
        return;
    const auto edit =
        std::dynamic_pointer_cast<XbpMLE>(form->drawingArea()->childFromName(kDebugEditName));
    if (!edit)
        return;
    const Value buffer = edit->editBuffer();
    std::string t = buffer.isText() ? buffer.text() : std::string();
    t += debugLine(edit->lineFromChar(CharLen(t)), line);
    edit->setData(t);
    edit->setFirstChar(CharLen(t));
}

} // namespace windows
