#pragma once
// The entry field for a time of day, "hh:mm" or, with showSeconds,
// "hh:mm:ss": digits overwrite in place, the caret keeps off the separators,
// Delete and Backspace pull the digits after them left (TimeEditRules.h).
// At a focus loss the application's validate block runs once, then the
// time's own check; a refusal keeps the focus. Esc and "Annulla" put back
// the text the field had when it got the focus. The value is the text.

#include "controls/entry/SeparatedSLE.h"

namespace controls {

class TimeSLE : public SeparatedSLE {
    RT_PART_CLASS(TimeSLE, MyXbpSLE)

public:
    bool showSeconds = false; // set between init and create

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    using SeparatedSLE::create; // also the form that updates the caller's position
    // bufferLength 8 with seconds, else 5; shows the blank mask.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    void destroy() override;

    // A text padded or cut to the length, "." shown as ":". Without a value
    // the data link's; without a link nothing changes. A value that is no
    // text shows the blank mask.
    rt::Value setData(std::optional<rt::Value> value = std::nullopt) override;
    // The text is a valid time, or an allowed blank.
    bool inClassValidate() override;

protected:
    entry::SeparatedRules separatedRules() const override;
};

} // namespace controls
