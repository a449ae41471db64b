#include "runtime/gui/DataRef.h"

namespace rt {

Value DataRef::linkArgumentSelf() const {
    if (const auto* o = dynamic_cast<const Object*>(this))
        if (auto me = const_cast<Object*>(o)->weak_from_this().lock())
            return Value(me);
    return {};
}

Value DataRef::setData(std::optional<Value> x) {
    Value v;
    if (x)
        v = *x;
    else if (dataLink.isBlock())
        v = dataLink.eval({Value(), linkArgumentSelf()});
    else
        v = editBuffer();
    setEditBuffer(v);
    lastData_ = v;
    return v;
}

Value DataRef::getData() {
    const Value v = editBuffer();
    if (dataLink.isBlock())
        dataLink.eval({v, linkArgumentSelf()});
    lastData_ = v;
    return v;
}

bool DataRef::undo() {
    setEditBuffer(lastData_);
    return true;
}

} // namespace rt
