// The data side shared by data parts: setData, getData, the link and undo.

#include "runtime/gui/DataRef.h"

#include "runtime/gui/XbpStatic.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

class DataPart : public XbpStatic, public DataRef {};

TEST(DataRefTest, SetGetThroughTheLinkAndUndo) {
    auto part = std::make_shared<DataPart>();
    Value variable = "stored";
    std::vector<Value> linkArgs;
    part->dataLink = Block([&](const std::vector<Value>& a) {
        linkArgs = a;
        if (!a.empty() && !a[0].isNil())
            variable = a[0];
        return variable;
    });

    EXPECT_EQ(part->setData(), Value("stored")); // no value: read through the link
    ASSERT_EQ(linkArgs.size(), 2u);
    EXPECT_TRUE(linkArgs[0].isNil());
    EXPECT_EQ(linkArgs[1].object(), part); // the part as the second argument
    EXPECT_EQ(part->editBuffer(), Value("stored"));

    EXPECT_EQ(part->setData(Value(42)), Value(42)); // a value: shown, the variable untouched
    EXPECT_EQ(variable, Value("stored"));

    EXPECT_EQ(part->getData(), Value(42)); // written through the link
    EXPECT_EQ(variable, Value(42));
}

TEST(DataRefTest, UndoReturnsToTheLastValueMovedInOrOut) {
    class Editable : public DataPart {
    public:
        void type(const Value& v) { setEditBuffer(v); } // what editing would do
    };
    auto part = std::make_shared<Editable>();
    part->setData(Value("a"));
    part->type(Value("ab"));
    EXPECT_TRUE(part->undo());
    EXPECT_EQ(part->editBuffer(), Value("a"));
    part->type(Value("abc"));
    part->getData(); // no link: only answers and remembers
    part->type(Value("abcd"));
    part->undo();
    EXPECT_EQ(part->editBuffer(), Value("abc"));
    // Without a link and without a value, setData keeps the buffer.
    EXPECT_EQ(part->setData(), Value("abc"));
}

} // namespace
