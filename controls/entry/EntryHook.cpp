#include "controls/entry/EntryHook.h"

namespace controls {

bool entryHookAllows(const rt::Value& preBlock, const rt::PartRef& part) {
    if (preBlock.isBlock())
        return !preBlock.eval({rt::Value(part)}).isFalse();
    if (!preBlock.isArray())
        return true;
    const rt::Value blocks = preBlock; // shared: a block may change the array
    for (std::size_t i = 0; i < blocks.array().size(); ++i) {
        const rt::Value b = blocks.array()[i];
        if (b.isBlock() && b.eval({rt::Value(part)}).isFalse())
            return false;
    }
    return true;
}

} // namespace controls
