#include "controls/base/PresParamSets.h"

#include "runtime/core/Settings.h"

#include <algorithm>
#include <string>

namespace controls {

namespace {

rt::PresParams colourSet(const char* fg, const char* bg, const char* disabledFg,
                         const char* disabledBg) {
    const rt::PublicSettings& p = rt::publics();
    return {{rt::PP_FOREGROUND, p.get(fg)},
            {rt::PP_BACKGROUND, p.get(bg)},
            {rt::PP_DISABLED_FOREGROUND, p.get(disabledFg)},
            {rt::PP_DISABLED_BACKGROUND, p.get(disabledBg)}};
}

} // namespace

rt::PresParams presParamFocus() {
    return colourSet("p_ColFGInput", "p_ColBGInput", "p_ColFGInput", "p_ColBGVideo");
}

rt::PresParams presParamDisabled() {
    return colourSet("p_ColFGDisableInput", "p_ColBGDisableInput", "p_ColFGDisableInput",
                     "p_ColBGDisableInput");
}

rt::PresParams presParamVideo() {
    return colourSet("p_ColFGVideo", "p_ColBGVideo", "p_ColFGVideo", "p_ColBGVideo");
}

rt::PresParams CHECK_PRESPARAM(const rt::XbpIWindow& oXbp) {
    rt::PresParams aPP = oXbp.presParam();
    const rt::PresParamPair replacement{rt::PP_DISABLED_BACKGROUND,
                                        rt::publics().get("p_ColBGVideo")};
    auto it = std::find_if(aPP.begin(), aPP.end(), [](const rt::PresParamPair& pair) {
        return pair.id == rt::PP_DISABLED_BACKGROUND;
    });
    if (it != aPP.end())
        *it = replacement;
    else
        aPP.push_back(replacement);
    return aPP;
}

} // namespace controls
