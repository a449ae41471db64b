#pragma once
// The check group: a framed group of check boxes, one per caption, whose
// value is the list of the numbers of the checked items. The arrows move the
// focus over the enabled items (never changing a check mark), Space toggles
// the current item, Enter and Tab leave for the next control of the form,
// Shift+Tab for the previous one. The group writes its data link nowhere: the
// application reads getData() or editBuffer() itself.

#include "controls/buttons/ChoiceGroup.h"
#include "controls/buttons/MyCheckBox.h"

namespace controls {

class XbpCheckGroup : public ChoiceGroup<MyCheckBox> {
    RT_PART_CLASS(XbpCheckGroup, ChoiceGroup<MyCheckBox>)

public:
    using ChoiceGroup::selected;

    // Set to 0 by init; kept for the application, never used here.
    rt::Value saveBuffer = 0;

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;

    // Shows an array of item numbers: every item unchecked, then the named
    // ones that exist and are enabled by their caption checked. NIL: the data
    // link's array when there is a link (a NIL answer shows nothing), else
    // nothing. Answers NIL.
    rt::Value setData(std::optional<rt::Value> aData = std::nullopt) override;
    // The numbers, ascending, of the checked items enabled by their caption.
    // The data link is not touched.
    rt::Value getData() override;
    // The numbers, ascending, of every checked item.
    rt::Value editBuffer() const override;

    // The box itself got the focus: it goes on to the current item (the first
    // enabled one when there is none yet). With no enabled item the focus
    // stays on the box.
    void setInputFocus() override;

    // `current` := the item's number; unchanged for a part that is no item.
    void find_CheckBox(const rt::PartRef& item);

    // Runs the application's `selectedBlock` with the three values, result
    // dropped. The items' selected callback reaches it.
    void selected(const rt::Value& x1, const rt::Value& x2, const rt::Value& x3) override;

    const std::vector<std::shared_ptr<MyCheckBox>>& checkBoxs() const { return items(); }
    int current() const { return current_; }

protected:
    double widthMargin() const override;
    double firstItemX() const override;
    void wireItem(MyCheckBox& item, const std::weak_ptr<ChoiceGroup>& me) override;
    // The previous control is searched once the items stand.
    void afterItems() override;
    void clearMembers() override;

private:
    int current_ = 0;
    // The item at current when it is enabled (caption and state), else nullptr.
    std::shared_ptr<MyCheckBox> usableCurrent() const;
    // The arrows move the focus over the items enabled by their caption,
    // from `current`, and out of the group at either end.
    void arrow(int direction) override;
    // Toggles the current item when it is enabled.
    void space() override;
};

} // namespace controls
