#pragma once
// What the date and the time field share: digits overwrite in place over
// fixed separators (SeparatedEditRules.h), Esc and "Annulla" put back the text
// the field had when it got the focus, and at a focus loss the application's
// validate block runs once, then the field's own check (inClassValidate); a
// refusal keeps the focus. A field says its rules in separatedRules.

#include "controls/entry/MyXbpSLE.h"
#include "controls/entry/SeparatedEditRules.h"

namespace controls {

class SeparatedSLE : public MyXbpSLE {
public:
    bool checkEmpty = false;      // a blank value is not valid
    bool deleteWithSpace = false; // Space on the wholly marked text clears it

    // Clears the members above; the text is selected on entry and digits
    // overwrite.
    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    void destroy() override;

    // The text of the start of the visit.
    bool undo() override;
    // The field's own check of its text; true for a valid value or an
    // allowed blank.
    virtual bool inClassValidate() = 0;

    void setInputFocus() override;
    void keyboard(int nKey) override;

protected:
    // The layout and keys of the field (SeparatedEditRules.h).
    virtual entry::SeparatedRules separatedRules() const = 0;
    // validate, evaluated once, then inClassValidate.
    bool exitIsValid() override;

private:
    std::string undoInit;
};

} // namespace controls
