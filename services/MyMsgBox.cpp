#include "services/MyMsgBox.h"

#include "runtime/core/Settings.h"
#include "runtime/core/Text.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/MessageBox.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/platform/EventSounds.h"
#include "runtime/platform/Registry.h"
#include "services/Beeps.h"
#include "services/RegistryQueries.h"

#include <QWidget>

namespace services {

namespace {

// The owner of the boxes: the main window when it is declared and created.
QWidget* boxOwner() {
    const auto main = rt::publics().get("p_MainWindow").as<rt::XbpIWindow>();
    return main && main->isCreated() ? main->widget() : nullptr;
}

// Keeps the application's dialog disabled while it lives and enables it
// again on every way out, a failing box included.
class DisabledWindow {
public:
    explicit DisabledWindow(rt::PartRef window) : window_(std::move(window)) {
        if (window_) {
            window_->disable();
        }
    }
    ~DisabledWindow() {
        if (window_) {
            window_->enable();
        }
    }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
    rt::PartRef window_;
};

} // namespace

int MY_MSGBOX(const std::string& text, int buttons, int style, int defaultButton,
              const std::optional<std::string>& title) {
    rt::PartRef window = rt::AppWindow();

    if (const rt::PartRef focused = rt::SetAppFocus()) {
        if (focused->hasMethod("stopCount")) {
            focused->send("stopCount", {});
        }
    }

    // The drawing area of a dialog stands for its dialog.
    if (window && window->isDerivedFrom("XbpDrawingArea")) {
        window = window->parent();
    }

    int answer = 0;
    {
        DisabledWindow disabled(window);

        const std::string boxTitle = title.value_or(kMsgBoxDefaultTitle);

        if (QUERYREGISTRY(rt::HKEY_CURRENT_USER, rt::EventSoundKey(style), "").empty()) {
            BEEP(1);
        }

        const std::string boxText = rt::ConvToOemCP(rt::StrTran(text, "|", "\r"));
        answer = rt::ConfirmBox(boxOwner(), boxText, boxTitle, buttons, style, defaultButton);
    }

    if (const auto dialog = std::dynamic_pointer_cast<rt::XbpDialog>(window)) {
        rt::SetAppWindow(dialog->drawingArea());
    }
    return answer;
}

} // namespace services
