#pragma once
// A form for a check or radio group: box A, the group ("Scelte", at
// {100, 40}), box C, all owned by the drawing area, so the group's neighbours
// are A and C. With the fixture's metrics (7 a character, 13 high) the group's
// line is 17 high and an item with a text of n characters 15 + 7n + 4 wide.

#include "controls/buttons/ChoiceGroup.h"
#include "controls/buttons/MyCheckBox.h"
#include "tests/controls/buttons/ButtonsFixture.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

template <class Group> class ChoiceGroupForm : public ButtonsFixture {
protected:
    std::shared_ptr<controls::MyCheckBox> makeBox(rt::Point pos, const char* text) {
        auto b = rt::make<controls::MyCheckBox>(area, nullptr, pos);
        b->caption = text;
        b->tabStop = true;
        b->create();
        return b;
    }
    std::shared_ptr<Group> makeGroup(std::vector<controls::GroupCaption> captions, bool row = false,
                                     std::optional<double> interLinea = std::nullopt,
                                     const rt::Value& name = {}) {
        auto g = rt::make<Group>();
        g->captions = std::move(captions);
        g->caption = "Scelte";
        g->horizLay = row;
        g->interLinea = interLinea;
        g->setName(name);
        g->create(area, nullptr, rt::Point{100, 40});
        return g;
    }
    void makeForm(std::vector<controls::GroupCaption> captions = {{"Alfa"}, {"Beta"}, {"Gamma"}}) {
        a = makeBox({10, 250}, "A");
        group = makeGroup(std::move(captions));
        c = makeBox({10, 10}, "C");
    }
    void destroyForm() {
        for (const rt::PartRef& p : {rt::PartRef(a), rt::PartRef(group), rt::PartRef(c)})
            if (p)
                p->destroy();
    }
    auto item(int n) const { return group->items()[static_cast<std::size_t>(n - 1)]; }

    std::shared_ptr<controls::MyCheckBox> a, c;
    std::shared_ptr<Group> group;
};
