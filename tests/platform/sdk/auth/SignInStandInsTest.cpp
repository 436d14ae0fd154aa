#include "platform/sdk/auth/FacebookSdk.h"
#include "platform/sdk/auth/GoogleSignIn.h"

#include "platform/engine/MainThreadContext.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Sdk::Auth;

class SignInStandInsTest : public ::testing::Test {
protected:
    SignInStandInsTest() {
        GoogleSignIn::Reset();
        FacebookSdk::Reset();
    }
    Halvo::Testing::TestWorld world;
};

// Unwinds nested exceptions into their messages, outermost first, by rethrowing one level at a
// time. A null pointer gives an empty list. The exception being handled stays alive until its
// catch block ends, so overwriting the pointer inside the block is fine.
std::vector<std::string> Chain(std::exception_ptr error) {
    std::vector<std::string> messages;
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            messages.emplace_back(exception.what());
            const auto* nested = dynamic_cast<const std::nested_exception*>(&exception);
            error = nested ? nested->nested_ptr() : nullptr;
        }
    }
    return messages;
}

TEST_F(SignInStandInsTest, GoogleAnswersAtTheNextDrainAsScripted) {
    auto& sdk = GoogleSignIn::DefaultInstance();
    // Signing in before SetConfiguration is a programming error and throws at once instead of
    // returning a failed task.
    EXPECT_THROW(sdk.SignIn(), std::logic_error);
    sdk.SetConfiguration({"client", true});
    sdk.Script(ScriptedSignIn::Success("g-1", "a@b.test"));
    sdk.Script(ScriptedSignIn::Error({"sign-in failed", "status 10", "DEVELOPER_ERROR"}));

    auto first = sdk.SignIn();
    EXPECT_FALSE(first.IsCompleted());
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(first.GetResult().userId, "g-1");
    EXPECT_EQ(first.GetResult().email, "a@b.test");

    auto second = sdk.SignIn();
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(Chain(second.Exception()), (std::vector<std::string>{"sign-in failed", "status 10", "DEVELOPER_ERROR"}));

    auto unscripted = sdk.SignIn();
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(Chain(unscripted.Exception()), std::vector<std::string>{GoogleSignIn::CanceledMessage});
}

TEST_F(SignInStandInsTest, FacebookNeedsInitAndReportsResults) {
    auto& sdk = FacebookSdk::Instance();
    EXPECT_THROW(sdk.LogInWithReadPermissions({"gaming_profile"}, {}), std::logic_error);
    bool initialised = false;
    sdk.Init([&] { initialised = true; }, {});
    EXPECT_FALSE(initialised);
    Engine::MainThreadContext::Main().Drain();
    ASSERT_TRUE(initialised && sdk.isInitialized());

    sdk.Script(ScriptedSignIn::Success("fb-9"));
    sdk.Script(ScriptedSignIn::Error({"outer", "inner"}));
    std::vector<FacebookLoginResult> results;
    // Three logins meet two scripted results, so the third is reported as cancelled. All three are
    // answered by the single drain below, in the order they were made.
    for (int i = 0; i < 3; ++i)
        sdk.LogInWithReadPermissions({"gaming_profile"}, [&](const FacebookLoginResult& r) { results.push_back(r); });
    Engine::MainThreadContext::Main().Drain();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].accessToken->userId, "fb-9");
    // Only the outermost message reaches the result, whereas the Google task keeps the whole
    // chain.
    EXPECT_EQ(results[1].error, "outer");
    EXPECT_FALSE(results[1].accessToken);
    EXPECT_TRUE(results[2].cancelled);
    EXPECT_EQ(results[2].error, FacebookSdk::CancelledMessage);
    EXPECT_EQ(sdk.calls()[1], "LogIn(gaming_profile)");
}

TEST_F(SignInStandInsTest, AResetSdkGetsNoLateInitCallback) {
    bool called = false;
    FacebookSdk::Instance().Init([&] { called = true; }, {});
    // The callback is already queued when the reset comes, so the drain must skip it.
    FacebookSdk::Reset();
    Engine::MainThreadContext::Main().Drain();
    EXPECT_FALSE(called);
    EXPECT_FALSE(FacebookSdk::Instance().isInitialized());
}

} // namespace
