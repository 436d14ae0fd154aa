/*
 * Checks that the feedback form reads and edits the stored sign-in record: one config signs in,
 * the form loads that record through another, and a third rereads the edited mail.
 */
#include "services/cloud/FeedbackUserInfo.h"

#include "tests/services/users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Halvo::Cloud {
namespace {

using FeedbackUserInfoTest = Users::Testing::UsersTest;

TEST_F(FeedbackUserInfoTest, TheFormReadsAndStoresTheSignInRecord) {
    auto signedIn = std::make_shared<UserCloudConfig>();
    ASSERT_TRUE(signedIn->SignIn({CloudSignInStatus::Succeeded, "G:alice", "alice@example.com", "token", ""}));

    FeedbackUserInfo info(std::make_shared<UserCloudConfig>());
    // The form's own config is new, so the id stays empty until Load.
    EXPECT_EQ(info.userId(), "");
    ASSERT_TRUE(info.Load());
    EXPECT_EQ(info.userId(), "G:alice");
    EXPECT_EQ(info.userMail(), "alice@example.com");

    info.SetUserMail("support-reply@example.com");
    ASSERT_TRUE(info.Save());
    // A separate object shows that the mail reached storage.
    UserCloudConfig reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.data().userMail, "support-reply@example.com");
    EXPECT_EQ(reread.userId(), "G:alice");

    EXPECT_THROW(FeedbackUserInfo(nullptr), std::invalid_argument);
}

} // namespace
} // namespace Halvo::Cloud
