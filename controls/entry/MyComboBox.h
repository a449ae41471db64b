#pragma once
// The library's combo box: rows {text, value, ...} with the selection linked
// to a variable, a width fitted to its buffer, colours that follow the focus
// and an enabled flag of its own, keys of its own (Enter and the arrows move
// between controls while the list is closed) and the checks made when it is
// left (the text against the rows, validate, onlyInList, canEmpty). The text
// left in an editable entry chooses the row it equals, or none, so that the
// program reads the row the field shows.

#include "controls/entry/CaptionLabel.h"
#include "runtime/gui/XbpComboBox.h"

namespace controls {

class MyComboBox : public Captioned<rt::XbpComboBox> {
    RT_PART_CLASS(MyComboBox, rt::XbpComboBox)

public:
    rt::Value hint = std::string();
    bool onlyInList = false;
    bool upperFirstChar = false;
    bool allUpperCase = false;
    bool onlyAlfa = false;
    rt::Value preBlock;
    rt::Value postSetFocus;
    rt::Value postKillFocus;
    rt::Value killBlock;
    std::optional<double> yPosSle; // the entry's y in the parent; empty: as given
    bool canEmpty = true;
    bool swBrowseArrow = true;
    rt::Value pointer;    // free for the application
    rt::Value arListItem; // rows {text, value, ...}, or NIL
    rt::Value arDataLink; // block given (combo, x), or NIL
    rt::Value myJollyVar;
    bool swReturnKB = false; // the last key was an Enter turned into Tab

    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    using Captioned::create; // the caller's position and size, updated in place
    void destroy() override;

    // Width: bufferLength capital "W"s + the button + 8; height unchanged.
    void calc_HorizDim();
    // The size of bufferLength capital "W"s, measured in a hidden static
    // inside the combo box.
    rt::Size graDimBuffer();
    // validate, replaced after create, becomes the block put back at each entry.
    void refresh_SaveValidate() { saveValidate_ = validate; }
    const rt::Value& save_validate() const { return saveValidate_; }
    // Copies the rows (text through the screen code page) and refills the list;
    // NIL or no rows change nothing.
    void fillListItem(const rt::Value& rows);
    // Row `row`, or without one the first selected row; {"", NIL} when none.
    rt::Value valueListItem(std::optional<int> row = std::nullopt) const;
    // Selects the first row whose value equals v, or none (no data link
    // consulted); answers NIL.
    rt::Value settingNoDataLink(const rt::Value& v);
    // The selected row's value, or the entry text without a selection or
    // without arListItem.
    rt::Value gettingNoDataLink() const;
    bool valutatePreBlock();

    rt::Value setData(std::optional<rt::Value> x = std::nullopt) override;
    // The flag is the runtime combo box's: with one row selected at most, the
    // new selection replaces the old one whatever it says.
    rt::Value setData(std::optional<rt::Value> x, bool flag);
    rt::Value getData() override;

    bool enable() override;
    bool disable() override;
    bool isEnabled() const override;

    void keyboard(int nKey) override;
    void setInputFocus() override;
    void killInputFocus() override;
    void lbDown(const rt::Point& pos) override;
    void lbDblClick(const rt::Point& pos) override;

    bool hasMethod(const std::string& method) const override;
    rt::Value send(const std::string& method, const std::vector<rt::Value>& args) override;

protected:
    rt::PresParams arPresParamNoFocus;
    bool saveTabStop = true;
    bool swDisableObject = false;
    rt::Value saveValidate_;

    // The caption label stands level with the entry part.
    rt::Point captionLevel() const override { return currentSlePos(); }
};

} // namespace controls
