#pragma once
// The entry field for a number, in the Italian form ("1.234,50"): an input
// picture while it has the focus and a display picture, with thousands
// separators when asked, otherwise (NumberEditRules.h). The value read back
// is the shown number divided by conversionNumber. The keyboard takes a
// sign, digits and one decimal comma within the picture's capacity, beeps
// when a part is full, and hands navigation keys to a parent cell group
// (a parent derived from "XbpCellGroup").

#include "controls/entry/MyXbpSLE.h"

#include <optional>
#include <string>

namespace controls {

class NumberSLE : public MyXbpSLE {
    RT_PART_CLASS(NumberSLE, MyXbpSLE)

public:
    std::optional<int> aLength; // 10 at create when unset; the typing limit
    std::optional<int> nDecim;  // 0 at create when unset
    bool swSeparMigliaia = false;
    std::string pictureInput;
    std::string pictureShow;
    double conversionNumber = 1; // shown = stored x conversionNumber

    // Right-aligned.
    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    using MyXbpSLE::create; // also the form that updates the caller's position
    // Builds the pictures; bufferLength := aLength. Shows nothing by itself.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    void destroy() override;

    void makePicture();
    // A number scaled into the display picture; a text unchanged. Without a
    // value the data link's (a number, or a text read as one). Any other
    // value leaves the text as it is and answers NIL. A number the picture
    // cannot show with its own digits (more than 15 significant ones) is a
    // runtime error (EG_ARG) through the error handler; the text stays.
    rt::Value setData(std::optional<rt::Value> value = std::nullopt) override;
    // The shown number divided by conversionNumber (0 for a 0 factor), also
    // stored through the data link (with the field as second argument).
    rt::Value getData() override;
    // The display form of the shown number, shown while enabled.
    std::string refreshData();
    // Marks the whole display-picture width (no event dispatching).
    void setBufferSelect() override;

    void setInputFocus() override;
    void killInputFocus() override;
    void keyboard(int nKey) override;

protected:
    rt::Value dataLinkSave; // kept for applications; never used
};

} // namespace controls
