#include "windows/FontNames.h"

#include "runtime/core/Settings.h"
#include "runtime/core/Text.h"
#include "runtime/core/ToInt.h"
#include "runtime/gui/PresSpace.h"
#include "services/DesktopQueries.h"
#include "services/NumberHelpers.h"

using namespace rt;
using namespace services;

namespace windows {

namespace {

double numberOr(const char* name, double fallback) {
    const Value v = publics().get(name);
    return v.isNumber() ? v.number() : fallback;
}

// Releases the presentation space and puts its font back on every way out.
class FontSwap {
public:
    FontSwap(const PartRef& control, const Font& font)
        : control_(control), ps_(control->lockPS()), old_(GraSetFont(ps_, font)) {}
    ~FontSwap() {
        GraSetFont(ps_, old_);
        control_->unlockPS(ps_);
    }
    FontSwap(const FontSwap&) = delete;
    FontSwap& operator=(const FontSwap&) = delete;
    const PresSpaceRef& ps() const { return ps_; }

private:
    PartRef control_;
    PresSpaceRef ps_;
    Font old_;
};

} // namespace

double screenScale() {
    return numberOr("p_RappWin", 1);
}

long long scaledFontSize(double points, double rappWin, double charDesktop, bool scale) {
    const double factor = scale ? MY_DIVISION(kNeutralCharDesktop, charDesktop) : 1;
    return toInt<long long>(points * rappWin * factor);
}

std::string CREA_CAR(double points, const std::string& face, bool scale) {
    const long long size = scaledFontSize(points, screenScale(),
                                          numberOr("p_CharDesktop", kNeutralCharDesktop), scale);
    return std::to_string(size) + "." + AllTrim(face);
}

Size CHECK_DIM_CAR(const PartRef& control, const std::string& fontName, const std::string& text,
                   bool average) {
    if (!control)
        return {};
    FontSwap swap(control, Font::fromCompoundName(fontName));
    const std::vector<Point> box = GraQueryTextBox(swap.ps(), text);
    const Point ul = box[0], ll = box[1], ur = box[2];
    const double chars = average ? static_cast<double>(CharLen(text)) : 1;
    return {MY_DIVISION(ur.x - ul.x, chars), ul.y - ll.y};
}

} // namespace windows
