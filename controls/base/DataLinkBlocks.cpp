#include "controls/base/DataLinkBlocks.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

#include <cmath>
#include <string>
#include <vector>

namespace controls {

namespace {

// The number rounded to a whole number, written in at most twenty places
// (stars when it needs more), without leading blanks.
std::string wholeNumberText(double n) {
    double r = rt::Round(n, 0);
    if (r == 0)
        r = 0; // no "-0"
    return rt::LTrim(rt::Str(r, 20, 0));
}

// The block's argument: NIL when called without one.
const rt::Value& argOf(const std::vector<rt::Value>& args) {
    static const rt::Value nil;
    return args.empty() ? nil : args.front();
}

rt::Value storedNumber(const rt::Value& x) {
    return x.isNumber() ? x : rt::Value(rt::Val(x.text()));
}

// Element n (from 1) of an array value; NIL outside it or for a non-array.
rt::Value elementOf(const rt::Value& a, double n) {
    if (!a.isArray() || !(n >= 1) || n > static_cast<double>(a.array().size()) ||
        n != std::floor(n))
        return {};
    return a.array()[static_cast<std::size_t>(n) - 1];
}

bool validPosition(const rt::Value& a, const rt::Value& pos) {
    if (!a.isArray() || !pos.isNumber())
        return false;
    double n = pos.number();
    return n >= 1 && n <= static_cast<double>(a.array().size()) && n == std::floor(n);
}

} // namespace

VarRef makeVar(rt::Value initial) {
    return std::make_shared<rt::Value>(std::move(initial));
}

rt::Block VARBLOCK(VarRef l_FillVar) {
    return [l_FillVar](const std::vector<rt::Value>& args) -> rt::Value {
        const rt::Value& x = argOf(args);
        if (!x.isNil())
            *l_FillVar = x;
        return *l_FillVar;
    };
}

rt::Block VARBLOCKTRIM(VarRef l_FillVar) {
    return [l_FillVar](const std::vector<rt::Value>& args) -> rt::Value {
        const rt::Value& x = argOf(args);
        if (!x.isNil()) {
            *l_FillVar = x;
            return x;
        }
        return rt::RTrim(l_FillVar->text());
    };
}

rt::Block VARBLOCKNUM(VarRef l_FillVar) {
    return [l_FillVar](const std::vector<rt::Value>& args) -> rt::Value {
        const rt::Value& x = argOf(args);
        if (!x.isNil()) {
            *l_FillVar = storedNumber(x);
            return *l_FillVar;
        }
        return wholeNumberText(l_FillVar->number());
    };
}

rt::Block VARBLOCKNUMBLANK(VarRef l_FillVar) {
    return [l_FillVar](const std::vector<rt::Value>& args) -> rt::Value {
        const rt::Value& x = argOf(args);
        if (!x.isNil()) {
            *l_FillVar = storedNumber(x);
            return *l_FillVar;
        }
        if (l_FillVar->empty())
            return std::string();
        return wholeNumberText(l_FillVar->number());
    };
}

rt::Block VARBLOCKCHECKBOX2STR(VarRef l_FillVar, rt::Value l_arScelte) {
    return [l_FillVar, l_arScelte](const std::vector<rt::Value>& args) -> rt::Value {
        const rt::Value& x = argOf(args);
        if (!x.isNil()) {
            *l_FillVar = elementOf(l_arScelte, x.logical() ? 1 : 2);
            return *l_FillVar;
        }
        return *l_FillVar == elementOf(l_arScelte, 1);
    };
}

rt::Block VARBLOCKCHECKCOLFIELDBMP(VarRef l_FillVar, std::optional<rt::Value> l_arScelte) {
    rt::Value choices = l_arScelte ? *l_arScelte : rt::Value(rt::Array{true, false});
    return [l_FillVar, choices](const std::vector<rt::Value>&) -> rt::Value {
        return *l_FillVar == elementOf(choices, 1) ? 310 : 311;
    };
}

rt::Block VARBLOCKRADIOGR(VarRef l_FillVar, rt::Value l_arScelte) {
    return [l_FillVar, l_arScelte](const std::vector<rt::Value>& args) -> rt::Value {
        const rt::Value& x = argOf(args);
        if (!x.isNil()) {
            if (validPosition(l_arScelte, x))
                *l_FillVar = elementOf(l_arScelte, x.number());
            return *l_FillVar;
        }
        if (l_arScelte.isArray()) {
            const rt::Array& choices = l_arScelte.array();
            for (std::size_t i = 0; i < choices.size(); ++i)
                if (choices[i] == *l_FillVar)
                    return static_cast<double>(i + 1);
        }
        return 0;
    };
}

rt::Value VARBLOCKCOMBOBOX(VarRef l_FillVar, const rt::Value& oCombo, const rt::Value& x) {
    rt::Value rows;
    if (rt::ObjectRef combo = oCombo.object())
        rows = combo->send("arListItem", {});
    if (x.isNil()) {
        if (rows.isArray()) {
            const rt::Array& list = rows.array();
            for (std::size_t i = 0; i < list.size(); ++i)
                if (elementOf(list[i], 2) == *l_FillVar)
                    return rt::Array{static_cast<double>(i + 1)};
        }
        return rt::Array{0};
    }
    if (x.isArray() && x.array().empty()) {
        *l_FillVar = rt::emptyOfType(*l_FillVar);
    } else {
        rt::Value row = elementOf(x, 1);
        if (validPosition(rows, row))
            *l_FillVar = elementOf(elementOf(rows, row.number()), 2);
    }
    return rt::Array{*l_FillVar};
}

} // namespace controls
