/*
 * Checks that the user services reach analytics through the shared facade, with a recording back
 * end in place of a real one. One direction sends events: a storage migration reports its start
 * and finish, and the recorder receives them. The other direction asks for an id, which a user
 * model fetches and stores. Both need a world.Tick() after the call, since the facade does its
 * work on the next frame.
 */
#include "services/users/AnalyticsUserIds.h"
#include "services/users/HalvoStorage.h"
#include "services/users/MigrationAnalyticsReporter.h"

#include "UsersTestSupport.h"

#include "services/analytics/HalvoAnalytics.h"
#include "services/analytics/HalvoAnalyticsConfig.h"

#include "platform/engine/Preferences.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Halvo::Users {
namespace {

using Received = Halvo::Testing::ReportedEvent;

// The process-wide analytics facade over the recording back end (the test content has no analytics asset).
class AnalyticsAdaptersTest : public Testing::UsersTest {
protected:
    void SetUp() override {
        UsersTest::SetUp();
        Engine::Preferences::Reload();
        Analytics::HalvoAnalyticsConfig config;
        config._eventAdapterConfigs.push_back(
            std::make_shared<Halvo::Testing::RecordingBackEnd>(received, "AppMetrica", "metrica-7"));
        Analytics::HalvoAnalytics::Init(std::move(config));
    }
    void TearDown() override {
        Engine::Preferences::Reload();
        UsersTest::TearDown();
    }

    Halvo::Testing::TestWorld world;
    // Shared with the back end, which the process-wide facade can keep after this fixture is gone.
    std::shared_ptr<std::vector<Received>> received = std::make_shared<std::vector<Received>>();
};

TEST_F(AnalyticsAdaptersTest, MigrationEventsReachTheBackEndThroughTheFacade) {
    using Storage::HalvoStorage;
    using Storage::StorageType;
    // Gives the migration a real entry to move from the source storage.
    ASSERT_TRUE(HalvoStorage::CreateStorage(StorageType::KeyValuePrefs)->Write("SaveLoadData", "progress"));
    Storage::MigrationAnalyticsReporter reporter;
    ASSERT_TRUE(HalvoStorage::Migrate(StorageType::KeyValuePrefs, StorageType::PersistentDataPath, {"SaveLoadData"},
                                      &reporter));
    EXPECT_TRUE(received->empty()) << "queued until the facade's next frame";
    // Delivers the queued events, so the recorder must not be read for them before this line.
    world.Tick();

    const Analytics::AnalyticsParameters storages{{"migration_source", std::string("KeyValuePrefs")},
                                                  {"migration_target", std::string("PersistentDataPath")}};
    ASSERT_EQ(received->size(), 2u);
    EXPECT_EQ((*received)[0].name, "start_migration");
    EXPECT_EQ((*received)[1].name, "finish_migration");
    // Both events name the same source and target, so they are told apart by name and order only.
    for (const Received& event : *received)
        EXPECT_EQ(event.parameters, storages);
}

TEST_F(AnalyticsAdaptersTest, UserInfoStoresTheIdTheFacadeAsksTheBackEndFor) {
    auto ids = std::make_shared<UserSaves::AnalyticsUserIds>();
    auto model = std::make_shared<UserSaves::UserInfoConfig>(ids);
    model->data().userId = "id";
    Engine::Task<> loaded = model->LoadAppMetricaId();
    world.Tick();
    ASSERT_TRUE(loaded.IsCompletedSuccessfully());
    EXPECT_EQ(model->data().appMetricaId, "metrica-7");
    // This second model has no id source, so the value can only come from what the first one
    // saved.
    UserSaves::UserInfoConfig reread({});
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.data().appMetricaId, "metrica-7");
}

} // namespace
} // namespace Halvo::Users
