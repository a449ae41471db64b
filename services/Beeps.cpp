#include "services/Beeps.h"

#include "runtime/core/ToInt.h"
#include "runtime/gui/MessageBox.h"
#include "runtime/platform/Sound.h"
#include "services/EnvironmentExpansion.h"
#include "services/RegistryQueries.h"

namespace services {

namespace {

// The icon styles come one step apart: MB_ICONERROR, MB_ICONQUESTION, ...
constexpr int kIconStyleStep = rt::MB_ICONQUESTION - rt::MB_ICONERROR;

constexpr const char* kRestoreUpKey = "AppEvents\\Schemes\\Apps\\.Default\\RestoreUp\\.current";

void playRestoreUp() {
    const std::string file =
        ESTRAI_FULLNAME(QUERYREGISTRY(rt::HKEY_CURRENT_USER, kRestoreUpKey, ""));
    if (!file.empty()) {
        PLAYWAVEFILE(file);
    }
}

} // namespace

bool BEEP(int type) {
    if (rt::waveOutGetNumDevs() == 0) {
        rt::MessageBeep(rt::MB_ICONERROR);
        return false;
    }
    if (type == -20) {
        playRestoreUp();
    } else {
        // 1 the default beep (0), 2 the error beep (MB_ICONERROR), 3..5
        // question, warning and information; other numbers pass through the
        // same rule, as the 32-bit number the call takes (the nearest end of
        // its range when the product lies beyond it).
        const int style = rt::toInt((static_cast<double>(type) - 1) * kIconStyleStep);
        rt::MessageBeep(static_cast<unsigned>(style));
    }
    return false;
}

void PLAYWAVEFILE(const std::string& file) {
    rt::PlaySoundA(file.c_str(), nullptr, rt::SND_FILENAME | rt::SND_ASYNC);
}

void STOPSOUND() {
    rt::PlaySoundA(nullptr, nullptr, 0);
    rt::PlaySoundA(nullptr, nullptr, rt::SND_PURGE);
}

} // namespace services
