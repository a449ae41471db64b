#pragma once
// The data side that every data part shares (second base of the parts that
// edit a value: toggles, entry fields, lists, groups).
//
// The edit buffer is what the part shows now; dataLink is a block that reads
// the program's variable when called with NIL and writes it when called with
// a value (it gets (value, part)). setData moves a value into the buffer,
// getData moves the buffer out through the link, undo goes back to the value
// last moved in or out.

#include "runtime/core/Value.h"

#include <optional>

namespace rt {

class DataRef {
public:
    virtual ~DataRef() = default;

    Value dataLink; // a block, or NIL

    // The value being edited. Parts that keep it in their control override
    // editBuffer and setEditBuffer together.
    virtual Value editBuffer() const { return buffer_; }

    // Shows x (no value: the link's value, or the buffer unchanged without a
    // link) without any callback; answers the value shown.
    virtual Value setData(std::optional<Value> x = std::nullopt);
    // Writes the edit buffer through the link (when there is one) and
    // answers it.
    virtual Value getData();
    // The buffer goes back to the value of the last setData or getData;
    // answers true.
    virtual bool undo();

protected:
    // Puts a value into the buffer (and on the screen).
    virtual void setEditBuffer(const Value& v) { buffer_ = v; }

private:
    Value linkArgumentSelf() const; // the part as the link's second argument
    Value buffer_;
    Value lastData_;
};

} // namespace rt
