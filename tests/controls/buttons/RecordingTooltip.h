#pragma once
// A shared tooltip that records the calls it receives, and a guard that puts
// it into p_XbpTooltip (or leaves the setting NIL or undeclared) for one test
// and restores the setting afterwards.

#include "controls/buttons/SharedTooltip.h"
#include "runtime/core/Settings.h"

#include <string>
#include <vector>

class RecordingTooltip : public rt::Object, public controls::SharedTooltip {
public:
    struct Call {
        std::string what; // "setTooltipText" or "hide"
        rt::PartRef part;
        rt::Point pos;
    };
    std::vector<Call> calls;

    void setTooltipText(const rt::PartRef& oXbp, const rt::Point& aPos) override {
        calls.push_back({"setTooltipText", oXbp, aPos});
    }
    bool hide() override {
        calls.push_back({"hide", nullptr, {}});
        return true;
    }
};

class TooltipSettingScope {
public:
    enum class Mode { Tooltip, Nil, Undeclared };
    explicit TooltipSettingScope(Mode mode)
        : wasDeclared_(rt::publics().declared(kName)), old_(rt::publics().get(kName)) {
        switch (mode) {
        case Mode::Tooltip:
            rt::publics().set(kName, rt::Value(tooltip));
            break;
        case Mode::Nil:
            rt::publics().set(kName, rt::Value());
            break;
        case Mode::Undeclared:
            rt::publics().release(kName);
            break;
        }
    }
    ~TooltipSettingScope() {
        if (wasDeclared_)
            rt::publics().set(kName, old_);
        else
            rt::publics().release(kName);
    }
    TooltipSettingScope(const TooltipSettingScope&) = delete;
    TooltipSettingScope& operator=(const TooltipSettingScope&) = delete;

    std::shared_ptr<RecordingTooltip> tooltip = std::make_shared<RecordingTooltip>();

private:
    static constexpr const char* kName = "p_XbpTooltip";
    bool wasDeclared_;
    rt::Value old_;
};
