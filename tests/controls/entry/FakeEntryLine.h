#pragma once
// A stand-in for the single-line entry part under the typed fields' key
// rules: the native editing they rely on (a typed character replaces the
// mark and is inserted at the caret, refused at the length limit; marks
// clamp to the text; setting the text leaves the caret at the start) and a
// record of what the rules hand on.

#include "controls/entry/TypedFieldTarget.h"
#include "runtime/core/Text.h"
#include "runtime/gui/EventCodes.h"

#include <ostream>
#include <string>
#include <vector>

namespace controls::entry {
inline void PrintTo(const Mark& m, std::ostream* os) {
    *os << "{" << m.first << ", " << m.second << "}";
}
} // namespace controls::entry

class FakeEntryLine : public controls::entry::TypedFieldTarget {
public:
    FakeEntryLine(const std::string& text, controls::entry::Mark mark, int bufferLength)
        : text_(rt::ToChars(text)), mark_(mark), bufferLength_(bufferLength) {}

    bool editable = true; // what mayEdit() answers
    bool cellGroup = false;
    std::vector<int> baseKeys;
    std::vector<int> postedToSelf;
    std::vector<int> postedToParent;
    int beeps = 0;

    std::string text() const { return rt::FromChars(text_); }
    controls::entry::Mark mark() const { return mark_; }

    void type(const std::vector<int>& keys,
              void (*rules)(controls::entry::TypedFieldTarget&, int)) {
        for (int k : keys)
            rules(*this, k);
    }

    std::string editBuffer() const override { return text(); }
    controls::entry::Mark queryMarked() const override { return mark_; }
    void setMarked(controls::entry::Mark m) override { mark_ = {clamp(m.first), clamp(m.second)}; }
    void deleteMarked() override {
        const int lo = mark_.lo();
        text_.erase(static_cast<std::size_t>(lo - 1), static_cast<std::size_t>(mark_.hi() - lo));
        mark_ = {lo, lo};
    }
    void showText(const std::string& t) override {
        text_ = rt::ToChars(t);
        mark_ = {1, 1};
    }
    void baseKeyboard(int key) override {
        baseKeys.push_back(key);
        native(key);
    }
    bool mayEdit() const override { return editable; }
    void beep() override { ++beeps; }
    void postKeyToSelf(int key) override { postedToSelf.push_back(key); }
    void postKeyToParent(int key) override { postedToParent.push_back(key); }
    bool inCellGroup() const override { return cellGroup; }

private:
    int len() const { return static_cast<int>(text_.size()); }
    int clamp(int p) const { return std::max(1, std::min(p, len() + 1)); }
    void caret(int p) { mark_ = {clamp(p), clamp(p)}; }

    // The native part; a field that may not be edited only moves the caret.
    void native(int key) {
        switch (key) {
        case 0:
            return;
        case rt::KEY_LEFT:
            caret(mark_.empty() ? mark_.second - 1 : mark_.lo());
            return;
        case rt::KEY_RIGHT:
            caret(mark_.empty() ? mark_.second + 1 : mark_.hi());
            return;
        case rt::KEY_SHIFT + rt::KEY_LEFT:
            mark_.second = clamp(mark_.second - 1);
            return;
        case rt::KEY_SHIFT + rt::KEY_RIGHT:
            mark_.second = clamp(mark_.second + 1);
            return;
        case rt::KEY_SHIFT + rt::KEY_END:
            mark_.second = len() + 1;
            return;
        case rt::KEY_HOME:
            caret(1);
            return;
        case rt::KEY_END:
            caret(len() + 1);
            return;
        case rt::KEY_BACKSPACE:
            if (!editable)
                return;
            if (mark_.empty() && mark_.second > 1)
                mark_.first = mark_.second - 1;
            deleteMarked();
            return;
        default:
            break;
        }
        const bool character = key >= rt::KEY_SPACE && key < rt::KEY_VIRTUAL && key != 127;
        if (!character || !editable)
            return;
        deleteMarked();
        if (len() >= bufferLength_)
            return;
        text_.insert(static_cast<std::size_t>(mark_.first - 1), 1, static_cast<char32_t>(key));
        caret(mark_.first + 1);
    }

    std::u32string text_;
    controls::entry::Mark mark_;
    int bufferLength_;
};
