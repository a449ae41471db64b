#include "windows/WindowPlacement.h"

#include "runtime/core/Settings.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/XbpDialog.h"
#include "services/NumberHelpers.h"
#include "windows/FontNames.h"

#include <algorithm>
#include <cmath>

using namespace rt;
using namespace services;

namespace windows {

namespace {

constexpr double kRowsMargin = 10;   // below and above the rows, times rappWin
constexpr double kCentreMargin = 10; // taken off before centring
constexpr double kLeftX = 2;
constexpr double kAboveStatus = 2;
constexpr double kBelowTop = 3;
constexpr int kStatusName = 2;

bool isCode(const Value& code, const char* letter) {
    return code.isText() && code.text() == letter;
}

} // namespace

Size dialogSizeByRows(double refWidth, double pct, double n1, double n2, double h1, double h2,
                      double rappWin, double frameHeight) {
    return {std::trunc(MY_DIVISION(refWidth * pct, 100)),
            std::trunc(n1 * h1 + n2 * h2 + kRowsMargin * rappWin + frameHeight)};
}

PartRef mainDrawingArea() {
    return publics().get("p_MainDrwArea").as<XbpIWindow>();
}

double firstRowY(double daHeight, double h1, double rappWin) {
    return daHeight - h1 - 2 * std::min(rappWin, 1.0);
}

double placementX(const Value& code, double areaW, double w) {
    if (code.isNumber())
        return code.number();
    if (isCode(code, "C"))
        return std::max(MY_DIVISION(areaW - w - kCentreMargin, 2), 1.0);
    if (isCode(code, "L"))
        return kLeftX;
    if (isCode(code, "R"))
        return std::max(areaW - w, 1.0);
    return 0;
}

double placementY(const Value& code, double top, double statusTop, double h) {
    if (code.isNumber())
        return code.number();
    if (isCode(code, "C"))
        return MY_DIVISION(top - statusTop - h - kCentreMargin, 2) + statusTop;
    if (isCode(code, "B"))
        return statusTop + kAboveStatus;
    if (isCode(code, "T"))
        return top - h - kBelowTop;
    return 0;
}

double DIMENSION_WIN(const PartRef& da, const PartRef& ref, double pct, double n1, double n2,
                     double h1, double h2) {
    constexpr const char* kOperation = "DIMENSION_WIN";
    if (!partGiven(da, kOperation) || !partGiven(ref, kOperation))
        return 0;
    const PartRef dialog = da->parent();
    if (!partGiven(dialog, kOperation))
        return 0;
    double frame = dialog->currentSize().h - da->currentSize().h;
    // A dialog created without a size has no room for a drawing area yet;
    // its frame is still there.
    if (const auto dlg = std::dynamic_pointer_cast<XbpDialog>(dialog))
        frame = std::max(frame, 2 * dlg->frameBorder() + dlg->titleHeight());
    dialog->setSize(
        dialogSizeByRows(ref->currentSize().w, pct, n1, n2, h1, h2, screenScale(), frame));
    const double y = firstRowY(da->currentSize().h, h1, screenScale());
    dialog->invalidateRect();
    return y;
}

void SETPOSWINDOW(const PartRef& win, const Value& hc, const Value& vc) {
    const PartRef main = mainDrawingArea();
    if (!win || !main)
        return;
    double top = main->currentSize().h;
    if (JobContext::visible("pr_MenuBar")) {
        if (const auto bar = JobContext::get("pr_MenuBar").as<XbpIWindow>())
            top = bar->currentPos().y;
    }
    double statusTop = 0;
    if (const PartRef status = MESSAGEBOX())
        statusTop = status->currentPos().y + status->currentSize().h;
    const Size s = win->currentSize();
    win->setPos({placementX(hc, main->currentSize().w, s.w), placementY(vc, top, statusTop, s.h)});
}

PartRef MESSAGEBOX() {
    const PartRef main = mainDrawingArea();
    return main ? main->childFromName(kStatusName) : nullptr;
}

bool ISSAMEWINDOW(const PartRef& w) {
    const PartRef focus = SetAppFocus();
    for (PartRef p = focus ? focus->parent() : nullptr; p; p = p->parent()) {
        if (std::dynamic_pointer_cast<XbpDrawingArea>(p))
            return p == w;
    }
    return false;
}

} // namespace windows
