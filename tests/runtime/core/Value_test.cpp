#include "runtime/core/Errors.h"
#include "runtime/core/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rt::Array;
using rt::Date;
using rt::Value;

class Part : public rt::Object {
public:
    std::string className() const override { return "XbpStatic"; }
};

TEST(Value, EmptinessAndType) {
    const Value block(rt::Block([](const std::vector<Value>&) { return Value(1); }));
    struct Case {
        const char* name;
        Value v;
        char type;
        bool empty;
    } cases[] = {
        {"nil", Value(), 'U', true},
        {"empty text", Value(""), 'C', true},
        {"blanks", Value("   "), 'C', true},
        {"blanks and line ends", Value(" \t\r\n"), 'C', true},
        {"text", Value(" a "), 'C', false},
        {"zero", Value(0), 'N', true},
        {"small", Value(0.0001), 'N', false},
        {"negative", Value(-1), 'N', false},
        {"false", Value(false), 'L', true},
        {"true", Value(true), 'L', false},
        {"empty array", Value(Array{}), 'A', true},
        {"array of nil", Value(Array{Value()}), 'A', false},
        {"empty date", Value(Date()), 'D', true},
        {"date", Value(Date::fromYmd(2009, 7, 13)), 'D', false},
        {"block", block, 'B', false},
        {"object", Value(std::make_shared<Part>()), 'O', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.v.type(), c.type);
        EXPECT_EQ(c.v.empty(), c.empty);
    }
}

TEST(Value, ExactEquality) {
    const Value arr(Array{Value(1)});
    const Value sameArr = arr;
    const auto obj = std::make_shared<Part>();
    struct Case {
        const char* name;
        Value a, b;
        bool equal;
    } cases[] = {
        {"nil", Value(), Value(), true},
        {"int and double", Value(1), Value(1.0), true},
        {"size and int", Value(std::size_t{3}), Value(3), true},
        {"numbers", Value(1), Value(2), false},
        {"texts", Value("abc"), Value("abc"), true},
        {"trailing blank", Value("abc"), Value("abc "), false},
        {"prefix", Value("ab"), Value("abc"), false},
        {"number and text", Value(1), Value("1"), false},
        {"nil and empty text", Value(), Value(""), false},
        {"false and zero", Value(false), Value(0), false},
        {"dates", Value(Date::fromYmd(2009, 7, 13)), Value(Date::fromYmd(2009, 7, 13)), true},
        {"empty dates", Value(Date()), Value(Date()), true},
        {"same array", arr, sameArr, true},
        {"equal contents", Value(Array{Value(1)}), Value(Array{Value(1)}), false},
        {"same object", Value(obj), Value(obj), true},
        {"other object", Value(obj), Value(std::make_shared<Part>()), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

TEST(Value, AccessorsOfTheWrongKindAnswerEmptyValues) {
    const Value n(5);
    EXPECT_EQ(n.text(), "");
    EXPECT_FALSE(n.logical());
    EXPECT_TRUE(n.date().empty());
    EXPECT_TRUE(n.array().empty());
    EXPECT_EQ(n.block(), nullptr);
    EXPECT_EQ(n.object(), nullptr);
    EXPECT_TRUE(n.eval().isNil());
    EXPECT_EQ(Value("x").number(), 0);
}

TEST(Value, ArraysAreSharedAndBlocksEvaluate) {
    Value a(Array{});
    Value b = a;
    a.array().push_back(Value("x"));
    ASSERT_EQ(b.array().size(), 1u);
    EXPECT_EQ(b.array()[0], Value("x"));

    Value n(3);
    n.array().push_back(Value(1)); // a non-array becomes an array when filled
    EXPECT_TRUE(n.isArray());

    const Value add(rt::Block([](const std::vector<Value>& args) {
        return Value(args.at(0).number() + args.at(1).number());
    }));
    EXPECT_EQ(add.eval({Value(2), Value(3)}), Value(5));
}

TEST(Value, ABlockThatClearsItsHolderRunsToItsEnd) {
    // A hook that destroys its own part clears the member holding the hook
    // while the hook runs; what the block captured must outlive the call.
    Value hook;
    hook = rt::Block([&hook, tag = std::string(40, 'k')](const std::vector<Value>&) {
        hook = Value();
        return Value(tag);
    });
    EXPECT_EQ(hook.eval(), Value(std::string(40, 'k')));
    EXPECT_TRUE(hook.isNil());
}

TEST(Value, EmptyOfType) {
    EXPECT_EQ(rt::emptyOfType(Value("abc")), Value(""));
    EXPECT_EQ(rt::emptyOfType(Value(7)), Value(0));
    EXPECT_EQ(rt::emptyOfType(Value(true)), Value(false));
    EXPECT_EQ(rt::emptyOfType(Value(Date::fromYmd(2009, 1, 1))), Value(Date()));
    const Value a = rt::emptyOfType(Value(Array{Value(1)}));
    EXPECT_TRUE(a.isArray());
    EXPECT_TRUE(a.array().empty());
    EXPECT_TRUE(rt::emptyOfType(Value(std::make_shared<Part>())).isNil());
}

TEST(Value, ObjectsCompareClassNamesWithoutCase) {
    const auto p = std::make_shared<Part>();
    EXPECT_TRUE(p->isDerivedFrom("xbpstatic"));
    EXPECT_TRUE(p->isDerivedFrom("XBPSTATIC"));
    EXPECT_FALSE(p->isDerivedFrom("XbpDialog"));
    EXPECT_EQ(Value(p).as<Part>(), p);
    EXPECT_FALSE(p->hasMethod("anything"));

    // An unknown method is a runtime error handed to the error block.
    try {
        p->send("nosuch", {});
        ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.genCode, rt::EG_NOMETHOD);
        EXPECT_EQ(e.operation, "NOSUCH");
    }
    rt::ErrorBlockGuard g([](const rt::RuntimeError&) { return Value("default"); });
    EXPECT_EQ(p->send("nosuch", {}), Value("default"));
}

} // namespace
