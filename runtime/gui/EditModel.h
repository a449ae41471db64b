#pragma once
// What an edit part holds: the text, the mark, the length limit, the changed
// flag and one level of undo. The single-line and multi-line edit parts keep
// one each; their Qt widgets only display it.
//
// Positions count characters (code points) from 1, as Len does. The mark is
// {anchor, caret}, the end exclusive: a bare caret is {p, p}, p being the
// position of the character right of the caret (1 .. length + 1); the whole
// text marked is {1, length + 1}. Every position set is clamped to
// 1 .. length + 1.
//
// Undo: the first change after the text was set (or after the last undo)
// remembers the text and mark as they were; undo() puts them back and clears
// `changed`. While `changed` is false there is nothing to undo.

#include <string>
#include <string_view>

namespace rt {

class EditModel {
public:
    struct Mark {
        int anchor = 1;
        int caret = 1;
        int start() const { return anchor < caret ? anchor : caret; }
        int end() const { return anchor < caret ? caret : anchor; }
        bool empty() const { return anchor == caret; }
        bool operator==(const Mark&) const = default;
    };

    // A limit of 0 (or less) means no limit.
    explicit EditModel(int bufferLength = 0);

    // The text as UTF-8, and as characters.
    std::string text() const;
    const std::u32string& chars() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }

    // Puts a text in, whatever its length (never cut to bufferLength): bare
    // caret at 1, `changed` false, nothing to undo.
    void setText(std::string_view utf8);

    Mark mark() const { return mark_; }
    std::string markedText() const;
    // Both ends clamped to 1 .. length + 1.
    void setMark(int anchor, int caret);
    void setCaret(int pos) { setMark(pos, pos); }
    void selectAll() { setMark(1, length() + 1); }

    int bufferLength() const { return bufferLength_; }
    void setBufferLength(int n) { bufferLength_ = n; }

    bool changed() const { return changed_; }
    // Counts the changes of the text (setText, edits, undo): two equal
    // revisions mean the same text, whatever happened to the mark.
    unsigned long revision() const { return revision_; }

    // The last change made by an edit (typing, deleting, pasting, replaceAll):
    // `removed` characters at `from` gave way to `inserted` ones. `revision`
    // is the text's revision after it; setText and undo make no such record,
    // so a view that missed a revision shows the whole text again.
    struct Change {
        unsigned long revision = 0;
        int from = 1;
        int removed = 0;
        int inserted = 0;
        bool plainBefore = true; // plain() before the change
    };
    const Change& lastChange() const { return lastChange_; }
    // No character of the text takes two UTF-16 units and none is a "\r":
    // display indexes are then positions - 1, in one line or many.
    bool plain() const { return wide_ == 0 && returns_ == 0; }
    // No character takes two UTF-16 units ("\r" may be there).
    bool narrow() const { return wide_ == 0; }
    // Setting false makes the current text the one undo goes back to.
    void setChanged(bool c);

    // Typing: `chars` replace the mark (or go in at the caret). Refused as a
    // whole, changing nothing, when the text would then hold more than
    // bufferLength characters; answers whether it went in.
    bool type(std::u32string_view chars);
    // Pasting: like typing, but what does not fit is cut off. When nothing
    // fits, nothing changes (the mark is not deleted either). Answers whether
    // anything changed.
    bool insertFitting(std::u32string_view chars);
    // Replaces the whole text as an edit (changed, undoable; bufferLength not
    // applied), caret at 1. A text equal to the current one changes nothing
    // but the caret. Answers whether the text changed.
    bool replaceAll(std::u32string_view chars);
    // Removes the marked characters; false when nothing is marked.
    bool deleteMarked();
    // Removes [from, to) (clamped); the caret goes to `from`.
    bool deleteRange(int from, int to);
    // Backspace and Del: the mark when there is one, else `count` characters
    // left / right of the caret (nothing at the start / end).
    bool deleteBack(int count = 1);
    bool deleteForward(int count = 1);

    bool undo();

private:
    void aboutToChange();
    void count(std::u32string_view chars, int sign);
    void replaceRange(int from, int to, std::u32string_view chars);

    std::u32string text_;
    Mark mark_;
    int bufferLength_;
    bool changed_ = false;
    unsigned long revision_ = 0;
    Change lastChange_;
    long wide_ = 0;    // characters beyond U+FFFF
    long returns_ = 0; // "\r" characters
    std::u32string undoText_;
    Mark undoMark_;
};

} // namespace rt
