/*
 * Checks that the time store writes the current time into the user file, whether the save comes
 * through the time config or through the general user-model base. The clock is fixed, so a saved
 * tick count can be compared exactly with the present one. Each result is read back through a
 * second store, which proves that it reached storage.
 */
#include "services/users/UserTimeSaveStore.h"

#include "UsersTestSupport.h"

#include "core/time/UserTimeSaveConfig.h"
#include "platform/runtime/SystemClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace Halvo::Users::UserSaves {
namespace {

using Runtime::DateTime;
using Runtime::DateTimeKind;
using Runtime::TimeSpan;

class UserTimeSaveStoreTest : public Testing::UsersTest {
protected:
    Runtime::SystemClock::Fixed clock{DateTime(2024, 3, 1, 8, 0, 0, DateTimeKind::Utc)};
};

TEST_F(UserTimeSaveStoreTest, TheConfigSavesAndLoadsItsTimeInTheUserFile) {
    UserTimeSaveStore store;
    Core::TimeUtils::UserTimeSaveConfig config(store);
    ASSERT_TRUE(config.Save());
    const std::int64_t saved = DateTime::Now().Ticks();
    ASSERT_TRUE(storage->entries.contains("UserTimeSave"));

    UserTimeSaveStore reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(Core::TimeUtils::UserTimeSaveConfig(reread).GetLastTimeTicks(), saved);
}

TEST_F(UserTimeSaveStoreTest, ASaveThroughTheUserFileSetStampsTheTimeToo) {
    auto store = std::make_shared<UserTimeSaveStore>();
    ASSERT_TRUE(store->Save());
    // The clock moves from 08:00 to 13:00, so a stamp left over from the first save would fail the
    // comparison.
    clock.Advance(TimeSpan::FromHours(5));
    std::shared_ptr<HalvoUserModelBase> asUserFile = store;
    ASSERT_TRUE(asUserFile->Save());

    UserTimeSaveStore reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.data().Ticks, DateTime::Now().Ticks());
}

} // namespace
} // namespace Halvo::Users::UserSaves
