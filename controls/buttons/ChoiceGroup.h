#pragma once
// What the check group and the radio group share: a group box (a static of
// type 2 whose caption is the title) holding one labelled toggle per
// GroupCaption {text, enabled}, in a column or in a row, sized from the
// measured texts. The items are made, wired and owned by the group; they
// hand every key to it. Enter and Tab leave the group for the next control of
// the form, Shift+Tab for the previous one (the neighbours are searched among
// the group's siblings); the keys the group does not use go back to the
// form's default key handling. The group's value goes through DataRef.
//
// Item is MyCheckBox or MyRadioButton; each group adds its values, arrows,
// Space and focus handling through the hooks at the end.

#include "controls/base/MyStatic.h"
#include "controls/buttons/ChoiceGroupLayout.h"
#include "runtime/core/Value.h"
#include "runtime/gui/DataRef.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace controls {

// One item of a group: its text and whether it may be used. A disabled item
// is created disabled and passed over by the arrows; the group never changes
// the flag.
struct GroupCaption {
    std::string text;
    bool enabled = true;
};

template <class Item> class ChoiceGroup : public MyStatic, public rt::DataRef {
    RT_PART_CLASS(ChoiceGroup, MyStatic)

public:
    using MyStatic::selected; // the box's own callback; the groups add their own selected

    // Help text, copied to every item at create.
    rt::Value hint = std::string();
    // The application's selection block (see each group's selected()).
    rt::Value selectedBlock;
    bool horizLay = false; // items in a row
    std::vector<GroupCaption> captions;
    // Vertical step between items in a column; empty: the line height + 4.
    std::optional<double> interLinea;

    // Visible unless `visible` is false; a group box with an empty title,
    // autoSize and tabStop on.
    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    // Makes the box, measures it (resized to the result with autoSize, else
    // keeping its size), then makes one item per caption: the group is their
    // parent and owner, they get the group's presentation parameters, tab
    // stop (the first none) and hint, and the tab-group codes first / within
    // / last. On a group already created it does nothing, as on every part.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    // The box first (its items with it), then the group's own members; the
    // current item, the line height and the neighbours stay.
    void destroy() override;

    // The items with an enabled caption are enabled, the tab stop and the
    // colours the group had come back; the box's own state is not touched.
    // Answers true.
    bool enable() override;
    // Every item disabled, no tab stop, the plain colours. Answers true.
    bool disable() override;

    // Enter and Tab: the next control (without one, Tab goes to the form);
    // Shift+Tab: the previous one (nothing without one); Up and Left,
    // Down and Right: arrow(); Space: space(); any other key goes to the
    // form's default handling, never back to an item.
    void keyboard(int nKey) override;

    // Searches the group's siblings for the controls that the focus leaves
    // the group for: owned by the group's parent, with a tab stop, enabled.
    // A member keeps its old value when nothing qualifies.
    void findPrevNextXbp();

    // Late-bound: "findPrevNextXbp".
    bool hasMethod(const std::string& method) const override;
    rt::Value send(const std::string& method, const std::vector<rt::Value>& args) override;

    const std::vector<std::shared_ptr<Item>>& items() const { return items_; }
    // A neighbour that has been destroyed (the application may still hold
    // it) is none.
    rt::PartRef prevXbp() const { return liveNeighbour(prevXbp_); }
    rt::PartRef nextXbp() const { return liveNeighbour(nextXbp_); }
    double fontHeight() const { return fontHeight_; }

protected:
    // One body serves both groups, so a member cannot carry both groups' names:
    // items_ is the check group's checkBoxs and the radio group's radioButtons,
    // dimItems_ its dimCheckBox and dimRadioBt; the radio group's current_ is
    // its current, with the suffix members carry here.
    std::vector<std::shared_ptr<Item>> items_;
    std::optional<rt::Size> size_;
    double fontHeight_ = 0;
    std::vector<double> dimItems_; // in a row: each item's slot width
    rt::PartWeak prevXbp_, nextXbp_;
    bool saveTabStop_ = true;
    std::optional<rt::PresParams> arPresParamNoFocus_;

    // Measures the texts in the box's font: sets the line height and, in a
    // row, the slot widths; answers the group's size.
    rt::Size calcSize();

    // The focus to the next control; without one, Tab goes to the form.
    void focusNext();
    // The focus to the previous control; nothing without one.
    void focusPrevious();

    // The caption flags, in item order.
    std::vector<bool> enabledFlags() const;
    // 1-based number of an item (by identity); 0 when it is none.
    int itemNumber(const rt::PartRef& part) const;
    // The item numbered n, or nullptr.
    std::shared_ptr<Item> item(int n) const;
    // Enabled by its caption and by its own state.
    bool usable(int n) const;
    // The group's parent's children that the focus may leave the group for.
    bool qualifiesAsNeighbour(const rt::PartRef& child) const;
    // findPrevNextXbp for the previous control, the next one or both.
    void searchNeighbours(bool prev, bool next);
    static rt::PartRef liveNeighbour(const rt::PartWeak& neighbour) {
        rt::PartRef p = neighbour.lock();
        return p && p->isCreated() ? p : nullptr;
    }

    // ---- what each group adds ----------------------------------------------
    virtual double widthMargin() const = 0; // added to the measured width
    virtual double firstItemX() const = 0;
    // The item's own callbacks; `me` is the group.
    virtual void wireItem(Item& item, const std::weak_ptr<ChoiceGroup>& me) = 0;
    // After the items are made and the box shown again.
    virtual void afterItems() {}
    // The group's own members after the box is destroyed.
    virtual void clearMembers() {}
    // One step of the arrows (-1 up or left, +1 down or right).
    virtual void arrow(int direction) = 0;
    virtual void space() = 0;
    // Reached through the items' shared `selected` slot with its arguments.
    virtual void selected(const rt::Value& x1, const rt::Value& x2, const rt::Value& x3) = 0;
};

} // namespace controls
