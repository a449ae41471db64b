#include "runtime/core/Settings.h"

#include <gtest/gtest.h>

namespace {

using rt::JobContext;
using rt::Value;

TEST(PublicSettings, NamesIgnoreCaseAndMayBeUndeclared) {
    auto& p = rt::publics();
    p.clear();
    EXPECT_FALSE(p.declared("p_FontMessage"));
    EXPECT_TRUE(p.get("p_FontMessage").isNil());

    p.declare("p_FontMessage");
    EXPECT_TRUE(p.declared("P_FONTMESSAGE"));
    EXPECT_TRUE(p.get("p_fontmessage").isNil()); // declared, still NIL

    p.set("P_FONTMESSAGE", Value("8.Arial"));
    EXPECT_EQ(p.get("p_FontMessage"), Value("8.Arial"));

    p.set("p_New", Value(1)); // set declares a missing member
    EXPECT_TRUE(p.declared("P_NEW"));

    p.release("p_fontMESSAGE");
    EXPECT_FALSE(p.declared("p_FontMessage"));
    EXPECT_TRUE(p.get("p_FontMessage").isNil());
    p.clear();
    EXPECT_FALSE(p.declared("p_New"));
}

// A function called by the job reads and changes the job's PRIVATE variables.
void calledByJob() {
    EXPECT_TRUE(JobContext::visible("PR_TOTALBYTE"));
    EXPECT_TRUE(
        JobContext::set("pr_totalbyte", Value(JobContext::get("pr_TotalByte").number() + 1000)));
}

TEST(JobContext, FramesNestAndShadow) {
    EXPECT_FALSE(JobContext::visible("pr_TotalByte"));
    EXPECT_FALSE(JobContext::set("pr_TotalByte", Value(1)));
    {
        JobContext job;
        job.declare("pr_TotalByte", Value(0));
        job.declare("pr_RecordLength", Value(512));
        calledByJob();
        calledByJob();
        EXPECT_EQ(JobContext::get("pr_TotalByte"), Value(2000));
        {
            JobContext inner;
            inner.declare("PR_TOTALBYTE", Value(5)); // shadows the outer one
            EXPECT_EQ(JobContext::get("pr_TotalByte"), Value(5));
            EXPECT_EQ(JobContext::get("pr_RecordLength"), Value(512)); // reached outward
            EXPECT_TRUE(JobContext::set("pr_TotalByte", Value(6)));
            EXPECT_TRUE(JobContext::set("pr_RecordLength", Value(1024)));
        }
        EXPECT_EQ(JobContext::get("pr_TotalByte"), Value(2000));
        EXPECT_EQ(JobContext::get("pr_RecordLength"), Value(1024));
    }
    EXPECT_FALSE(JobContext::visible("pr_TotalByte"));
    EXPECT_TRUE(JobContext::get("pr_TotalByte").isNil());
}

} // namespace
