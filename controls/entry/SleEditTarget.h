#pragma once
// The typed fields' key rules acting on a real entry field: the seam of
// TypedFieldTarget.h over MyXbpSLE.

#include "controls/entry/MyXbpSLE.h"
#include "controls/entry/TypedFieldTarget.h"

#include <functional>

namespace controls {

class SleEditTarget : public entry::TypedFieldTarget {
public:
    // `base` runs the entry field's own keyboard (MyXbpSLE::keyboard);
    // `mayEdit` answers the field's canEditNow() at the moment it is asked.
    SleEditTarget(MyXbpSLE& field, std::function<void(int)> base, std::function<bool()> mayEdit)
        : field_(field), base_(std::move(base)), mayEdit_(std::move(mayEdit)) {}

    std::string editBuffer() const override { return field_.editBuffer().text(); }
    entry::Mark queryMarked() const override;
    void setMarked(entry::Mark mark) override { field_.setMarked({mark.first, mark.second}); }
    void deleteMarked() override { field_.deleteMarked(); }
    void showText(const std::string& text) override;
    void baseKeyboard(int key) override { base_(key); }
    bool mayEdit() const override { return mayEdit_(); }
    // BEEP(1), the default beep.
    void beep() override;
    // Posted as EVENT_KEYBOARD to the field, or to its parent.
    void postKeyToSelf(int key) override;
    void postKeyToParent(int key) override;
    // The parent's class derives from "XbpCellGroup".
    bool inCellGroup() const override;

private:
    MyXbpSLE& field_;
    std::function<void(int)> base_;
    std::function<bool()> mayEdit_;
};

} // namespace controls
