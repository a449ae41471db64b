#pragma once
// The entry field for a date in the runtime's date format ("mm/dd/yy", or
// "mm/dd/yyyy" with the century setting): the time field's overwrite editing
// over "/" separators (DateEditRules.h). At a focus loss the application's
// validate block runs once, then the date's own check, which completes a
// missing year from today's date, shows the date in the date format and
// clears a text that is no date. The value is a date: the empty date while a
// part of the text holds blanks.

#include "controls/entry/SeparatedSLE.h"

namespace controls {

class DateSLE : public SeparatedSLE {
    RT_PART_CLASS(DateSLE, MyXbpSLE)

public:
    // bufferLength 10 with the century setting, else 8.
    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    using SeparatedSLE::create; // also the form that updates the caller's position
    // Shows the blank date.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;

    // A date in the date format, a text unchanged. Without a value the data
    // link's, rewritten in the date format; without a link nothing changes.
    // Anything that is neither a date nor a text shows the blank date.
    rt::Value setData(std::optional<rt::Value> value = std::nullopt) override;
    // The date of the text (the empty date for a blank or invalid text),
    // also stored through the data link (with the field as second argument).
    rt::Value getData() override;
    // The blank date.
    void clear();
    // Completes, rewrites or clears the text (see DateEditRules.h); true for
    // a date or an allowed blank.
    bool inClassValidate() override;

protected:
    entry::SeparatedRules separatedRules() const override;
};

} // namespace controls
