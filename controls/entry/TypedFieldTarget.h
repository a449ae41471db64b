#pragma once
// What the key rules of the time, date and number fields need of their entry
// part. The fields implement it over the single-line entry field; the tests
// implement it over a small fake, so every rule runs without a widget.

#include <algorithm>
#include <string>

namespace controls::entry {

// A marked range as the entry part reports it: the two ends in the order the
// part gives them (anchor, then caret), counted in characters from 1, the
// later end exclusive. A bare caret is {p, p}; the whole text is {1, length + 1}.
struct Mark {
    int first = 1;
    int second = 1;

    int lo() const { return std::min(first, second); }
    int hi() const { return std::max(first, second); }
    bool empty() const { return first == second; }
    bool operator==(const Mark&) const = default;
};

class TypedFieldTarget {
public:
    virtual ~TypedFieldTarget() = default;

    virtual std::string editBuffer() const = 0;
    virtual Mark queryMarked() const = 0;
    // Both ends are clamped to 1 .. length + 1 by the part.
    virtual void setMarked(Mark mark) = 0;
    // Removes the marked characters; the caret stays where they began.
    virtual void deleteMarked() = 0;
    // Puts a text into the part unchanged, as an edit the key made (the
    // field counts it as changed, and the undo goes back before it): a bare
    // caret at the start afterwards.
    virtual void showText(const std::string& text) = 0;
    // The entry field's own keyboard: filters, navigation, function-key
    // blocks and, for ordinary keys, the native part (which ignores key 0).
    virtual void baseKeyboard(int key) = 0;

    // True when the field is enabled by the library's own flag, has the
    // input focus and its parent and grandparent are enabled: only then may
    // a key change the text.
    virtual bool mayEdit() const = 0;

    // Used by the number field only.
    virtual void beep() {}
    virtual void postKeyToSelf(int /*key*/) {}
    virtual void postKeyToParent(int /*key*/) {}
    virtual bool inCellGroup() const { return false; }
};

} // namespace controls::entry
