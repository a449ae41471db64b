#include "runtime/core/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rt::RuntimeError;
using rt::Value;

rt::ErrorBlock answering(const char* tag) {
    return [tag](const RuntimeError&) { return Value(tag); };
}

RuntimeError openError() {
    return RuntimeError(rt::EG_OPEN, "Errore di apertura", 2, "FOPEN", "A:\\X");
}

TEST(Errors, WithoutBlockTheErrorIsThrown) {
    ASSERT_FALSE(rt::errorBlock());
    try {
        rt::raiseError(openError());
        ADD_FAILURE() << "no throw";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.genCode, 21);
        EXPECT_EQ(e.osCode, 2);
        EXPECT_EQ(e.description, "Errore di apertura");
        const std::string what = e.what();
        EXPECT_NE(what.find("Errore di apertura"), std::string::npos);
        EXPECT_NE(what.find("A:\\X"), std::string::npos);
    }
}

TEST(Errors, BlockAnswerIsReturnedAndGuardsNest) {
    rt::ErrorBlockGuard outer(answering("outer"));
    EXPECT_EQ(rt::raiseError(openError()), Value("outer"));
    {
        rt::ErrorBlockGuard inner(answering("inner"));
        EXPECT_EQ(rt::raiseError(openError()), Value("inner"));
        // Replacing the top inside a guard's scope is undone with the guard.
        rt::ErrorBlock old = rt::setErrorBlock(answering("replaced"));
        EXPECT_EQ(old(openError()), Value("inner"));
        EXPECT_EQ(rt::raiseError(openError()), Value("replaced"));
    }
    EXPECT_EQ(rt::raiseError(openError()), Value("outer"));
}

TEST(Errors, GuardIsRestoredAfterABreak) {
    rt::ErrorBlockGuard outer(answering("outer"));
    Value recovered;
    bool after = false;
    const bool completed = rt::protectedSequence(
        [&] {
            rt::ErrorBlockGuard local(rt::breakOnError());
            rt::raiseError(openError());
            after = true;
        },
        [&](const Value& v) { recovered = v; });
    EXPECT_FALSE(completed);
    EXPECT_FALSE(after);
    const RuntimeError* e = rt::errorOf(recovered);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->genCode, 21);
    EXPECT_EQ(e->osCode, 2);
    EXPECT_EQ(recovered.object()->className(), "Error");
    EXPECT_EQ(rt::raiseError(openError()), Value("outer"));
}

TEST(Errors, SequencesNest) {
    std::vector<std::string> log;
    const bool outerDone = rt::protectedSequence(
        [&] {
            const bool innerDone = rt::protectedSequence(
                [&] { rt::breakSequence(Value(1)); },
                [&](const Value& v) {
                    log.push_back("inner recover " + std::to_string(int(v.number())));
                    // A break inside a recover part leaves the enclosing sequence.
                    rt::breakSequence(Value(2));
                });
            log.push_back(innerDone ? "inner done" : "inner broken");
        },
        [&](const Value& v) { log.push_back("outer recover " + std::to_string(int(v.number()))); });
    EXPECT_FALSE(outerDone);
    EXPECT_EQ(log, (std::vector<std::string>{"inner recover 1", "outer recover 2"}));

    Value seen(Value("unset"));
    EXPECT_TRUE(rt::protectedSequence([] {}, [&](const Value& v) { seen = v; }));
    EXPECT_EQ(seen, Value("unset"));
    EXPECT_FALSE(
        rt::protectedSequence([] { rt::breakSequence(); }, [&](const Value& v) { seen = v; }));
    EXPECT_TRUE(seen.isNil());
    EXPECT_FALSE(rt::protectedSequence([] { rt::breakSequence(); })); // no recover part
}

TEST(Errors, ErrorsAndOtherExceptionsPassThroughASequence) {
    bool recovered = false;
    EXPECT_THROW(
        rt::protectedSequence([] { throw openError(); }, [&](const Value&) { recovered = true; }),
        RuntimeError);
    EXPECT_FALSE(recovered);
}

TEST(Errors, ErrorValueRoundTrip) {
    const Value v = rt::errorValue(openError());
    EXPECT_EQ(v.type(), 'O');
    EXPECT_EQ(rt::errorOf(v)->filename, "A:\\X");
    EXPECT_EQ(rt::errorOf(Value(3)), nullptr);
    EXPECT_EQ(rt::errorOf(Value()), nullptr);
}

} // namespace
