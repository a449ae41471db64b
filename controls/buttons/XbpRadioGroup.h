#pragma once
// The radio group: a framed group of radio buttons, one per caption, whose
// value is the number of the chosen item (0: none), exchanged through the
// data link. It keeps the focus position (`currsign`) apart from the choice
// (`current`): the arrows move the focus over the enabled items, Space
// chooses the focused one. The focus that enters the group from outside goes
// to the chosen item. When the focus leaves the group from an item,
// `bldeSelected` runs, then `validate`: a false answer keeps the focus in the
// group (on the box), after the waiting events have been dispatched.

#include "controls/buttons/ChoiceGroup.h"
#include "controls/buttons/MyRadioButton.h"

namespace controls {

class XbpRadioGroup : public ChoiceGroup<MyRadioButton> {
    RT_PART_CLASS(XbpRadioGroup, ChoiceGroup<MyRadioButton>)

public:
    using ChoiceGroup::selected;

    // Evaluated with the group when the focus leaves the group from an item.
    rt::Value bldeSelected;
    // Evaluated with the group when the focus leaves the group; false keeps
    // the focus in it.
    rt::Value validate;

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    // As the shared create; a group with a numeric name names every item
    // name * 100000.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;

    // The choice of an item (the items' selected callback, refreshFromChild,
    // Space): the old choice goes to saveBuffer; a selected item becomes the
    // choice and the focus position, and the application's `selectedBlock`
    // runs with (lSelected, number, group).
    void selected(const rt::Value& lSelected, const rt::Value& xUnused,
                  const rt::Value& oItem) override;
    // Shows number nData (NIL: the data link's value): every item off, the
    // one named on. A value that is no number (no link, or a link answering
    // NIL) keeps the choice. Answers the choice.
    rt::Value setData(std::optional<rt::Value> nData = std::nullopt) override;
    // The first item that is on becomes the choice; a choice is written
    // through the data link. Answers it (0: none, the link is not written).
    rt::Value getData() override;
    rt::Value editBuffer() const override { return current_; }

    // The focus came to the box or to an item: from outside the group it
    // goes on to findActiveButton() (with no items it stays on the box).
    void setInputFocus() override;
    // The focus left the group: validate runs (see above). The box itself
    // handing the focus to an item is no leaving: nothing changes.
    void killInputFocus() override;
    // An item lost the focus: bldeSelected runs when the focus left the group.
    void deSelected();

    // The item as the choice (it must be one of the group's items).
    void refreshFromChild(const rt::PartRef& oItem);
    // Enable / disable the items with these numbers; other numbers are
    // skipped. The caption flags stay as they are.
    void enableButton(const std::vector<int>& numbers);
    void disableButton(const std::vector<int>& numbers);

    // True while the focus is inside the group.
    bool hasInputFocus() const { return hasInputFocus_; }
    // The item that the focus entering the group goes to: the chosen item, or
    // the first enabled one after it when it is disabled (which then becomes
    // the choice), item 1 without a choice. nullptr without items.
    std::shared_ptr<MyRadioButton> findActiveButton();

    // Late-bound: "hasInputFocus" (with a logical: sets the flag).
    bool hasMethod(const std::string& method) const override;
    rt::Value send(const std::string& method, const std::vector<rt::Value>& args) override;

    const std::vector<std::shared_ptr<MyRadioButton>>& radioButtons() const { return items(); }
    int current() const { return current_; }
    int currsign() const { return currsign_; }
    // The choice before the last one.
    const rt::Value& saveBuffer() const { return saveBuffer_; }

protected:
    double widthMargin() const override;
    double firstItemX() const override;
    void wireItem(MyRadioButton& item, const std::weak_ptr<ChoiceGroup>& me) override;
    void clearMembers() override;

private:
    int current_ = 0;
    int currsign_ = 0;
    rt::Value saveBuffer_ = 0;
    bool hasInputFocus_ = false;

    // The focus owner is a part outside the group (no owner: it did not move).
    bool focusLeftGroup() const;
    bool focusOnItem() const; // the focus owner is one of the group's items
    // The arrows move the focus position over the items enabled by their
    // caption (the choice stays), and out of the group at either end.
    void arrow(int direction) override;
    // Chooses the item at the focus position when it is enabled.
    void space() override;
    void setButtons(const std::vector<int>& numbers, bool enabled);
};

} // namespace controls
