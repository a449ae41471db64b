#pragma once
// Readers of one known registry value each: window metrics, the window
// colour, the computer name, a printer's port and the fonts folder. A value
// that cannot be read gives 0, 96, {0,0,0} or "" as stated per function.

#include "services/RegistryDecoders.h"

#include <string>

namespace services {

// The title-bar height: |CaptionHeight| / 15 (0 when unset).
double ESTRAI_TITLEBARHEIGHT();
// The colour of button faces ({0,0,0} when unset).
RgbColor FIND_DEFAULTCOLORWIN();
// The scroll-bar width: |ScrollHeight| / 15 (0 when unset).
double ESTRAI_SCROLLBARWIDTH();
// The computer name ("" when unset).
std::string NETNAME();
// The port of the printer `printer` (blanks around the name ignored).
std::string PRINTERPORT(const std::string& printer);
// The desktop resolution that needs no scaling (dots per inch).
inline constexpr double kNeutralCharDesktop = 96;
// The desktop resolution: the number AppliedDPI holds, at least 96.
double DIM_CHARDESKTOP();
// -CaptionHeight / 12 (0 when unset).
double DIM_BARRAFINESTRA();
// The fonts folder of the default user ("" when unset).
std::string QRY_DIR_FONTS();

} // namespace services
