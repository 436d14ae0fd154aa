/*
 * Checks a share sheet that plays back scripted answers from one shared instance. Share records
 * the request and returns a task that completes only when the main thread's queue is drained. The
 * answer is settled at the moment of the call, so a later SetAnswer does not alter a request that
 * is already open.
 */
#include "platform/sdk/share/ShareSheet.h"

#include "platform/engine/MainThreadContext.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Sdk::Share;

class ShareSheetTest : public ::testing::Test {
protected:
    ShareSheetTest() { ShareSheet::Reset(); }
    ~ShareSheetTest() override { ShareSheet::Reset(); }

    // Takes a task that is still open, so nothing may drain the queue between the Share call and
    // this one.
    static ShareAnswer Answered(const Engine::Task<ShareAnswer>& task) {
        EXPECT_FALSE(task.IsCompleted()) << "the sheet answers at a later drain, never inside the call";
        Engine::MainThreadContext::Main().Drain();
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    Halvo::Testing::TestWorld world;
};

TEST_F(ShareSheetTest, KeepsEachRequestAndAnswersAsScriptedAtTheTimeOfTheRequest) {
    ShareSheet& sheet = ShareSheet::Instance();
    const ShareAnswer plain = Answered(sheet.Share("Subject", "Code: Abc"));
    EXPECT_EQ(plain.result, ShareResult::Shared);
    EXPECT_EQ(plain.target, "");

    sheet.SetAnswer({ShareResult::Dismissed, "com.example.chat"});
    auto scripted = sheet.Share("Second", "Other");
    // Set while the second request is still open; that request must keep its Dismissed answer.
    sheet.SetAnswer({ShareResult::Failed, "late"});
    const ShareAnswer answer = Answered(scripted);
    EXPECT_EQ(answer.result, ShareResult::Dismissed) << "the answer scripted when the sheet opened";
    EXPECT_EQ(answer.target, "com.example.chat");

    ASSERT_EQ(sheet.requests().size(), 2u);
    EXPECT_EQ(sheet.requests()[0].title, "Subject");
    EXPECT_EQ(sheet.requests()[0].text, "Code: Abc");
    EXPECT_EQ(sheet.requests()[1].title, "Second");
}

TEST_F(ShareSheetTest, ResetForgetsRequestsAndScript) {
    ShareSheet::Instance().SetAnswer({ShareResult::Failed, "x"});
    Answered(ShareSheet::Instance().Share("a", "b"));
    // The instance is asked for again after the reset, so the checks hold whether the reset clears
    // the object or replaces it.
    ShareSheet::Reset();
    EXPECT_TRUE(ShareSheet::Instance().requests().empty());
    EXPECT_EQ(Answered(ShareSheet::Instance().Share("a", "b")).result, ShareResult::Shared);
}

} // namespace
