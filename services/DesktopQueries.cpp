#include "services/DesktopQueries.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "services/NumberHelpers.h"
#include "services/RegistryQueries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace services {

namespace {

constexpr const char* kWindowMetrics = "Control Panel\\Desktop\\WindowMetrics";

double metric(const char* name) {
    return rt::Val(QUERYREGISTRY(rt::HKEY_CURRENT_USER, kWindowMetrics, name));
}

} // namespace

double ESTRAI_TITLEBARHEIGHT() {
    return MY_DIVISION(std::fabs(metric("CaptionHeight")), 15);
}

RgbColor FIND_DEFAULTCOLORWIN() {
    return ESTRAI_COLOR(
        QUERYREGISTRY(rt::HKEY_CURRENT_USER, "Control Panel\\Colors", "ButtonFace"));
}

double ESTRAI_SCROLLBARWIDTH() {
    return MY_DIVISION(std::fabs(metric("ScrollHeight")), 15);
}

std::string NETNAME() {
    return QUERYREGISTRY(rt::HKEY_LOCAL_MACHINE,
                         "System\\CurrentControlSet\\Control\\ComputerName\\ComputerName",
                         "ComputerName");
}

std::string PRINTERPORT(const std::string& printer) {
    return QUERYREGISTRY(
        rt::HKEY_LOCAL_MACHINE,
        "System\\CurrentControlSet\\Control\\Print\\Printers\\" + rt::AllTrim(printer), "Port");
}

double DIM_CHARDESKTOP() {
    // The number comes back as its four bytes, the lowest first.
    const std::string dpi = QUERYREGISTRY(rt::HKEY_CURRENT_USER, kWindowMetrics, "AppliedDPI");
    std::uint32_t value = 0;
    for (std::size_t i = std::min<std::size_t>(dpi.size(), sizeof value); i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(dpi[i]);
    return std::max(kNeutralCharDesktop, static_cast<double>(value));
}

double DIM_BARRAFINESTRA() {
    return MY_DIVISION(metric("CaptionHeight") * -1, 12);
}

std::string QRY_DIR_FONTS() {
    return QUERYREGISTRY(rt::HKEY_USERS,
                         ".DEFAULT\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
                         "Folders",
                         "Fonts");
}

} // namespace services
