#include "runtime/gui/StaticData.h"

namespace rt {

bool setData(XbpStatic& st, const Value& value) {
    return st.setPlainCaption(value);
}

} // namespace rt
