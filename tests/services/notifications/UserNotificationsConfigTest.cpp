#include "services/notifications/UserNotificationsConfig.h"

#include "tests/services/users/UsersTestSupport.h"

#include <gtest/gtest.h>

using namespace Halvo::LocalNotifications;

TEST(UserNotificationsConfig, KeepsTheAnswerInItsOwnUserFile) {
    auto store = std::make_shared<Halvo::Users::Testing::MemoryStorage>();
    auto previous = Halvo::Users::Storage::HalvoStorage::ExchangeDefaultStorage(store);

    UserNotificationsConfig saved;
    saved.data().userAnswer = NotificationsUserAnswer::Allow;
    saved.data().askCounter = 2;
    ASSERT_TRUE(saved.Save());
    EXPECT_TRUE(store->entries.contains("UserNotifications"));

    UserNotificationsConfig loaded;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.data().userAnswer, NotificationsUserAnswer::Allow);
    EXPECT_EQ(loaded.data().askCounter, 2);

    Halvo::Users::Storage::HalvoStorage::ExchangeDefaultStorage(previous);
}
