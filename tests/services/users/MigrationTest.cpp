#include "services/users/HalvoStorage.h"
#include "services/users/UserFilesConfig.h"
#include "services/users/UserFilesMigrationController.h"

#include "UsersTestSupport.h"

#include "platform/engine/Preferences.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace Halvo::Users::Storage {
namespace {

using Testing::RecordingAnalytics;

const std::vector<std::string> kFiles = {"SaveLoadData", "UserSettings", "UserOffers"};

// Prefs as the older store, the persistent data folder as the newer one.
class MigrationTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Preferences::Reload(); }
    void TearDown() override { Engine::Preferences::Reload(); }

    std::unique_ptr<IStorage> _prefs = HalvoStorage::CreateStorage(StorageType::KeyValuePrefs);
    std::unique_ptr<IStorage> _files = HalvoStorage::CreateStorage(StorageType::PersistentDataPath);
    RecordingAnalytics _analytics;

private:
    Engine::TestDataRoot _root;
};

TEST_F(MigrationTest, MovesOnlyFilesTheTargetLacksBetweenTheStartAndFinishEvents) {
    ASSERT_TRUE(_prefs->Write("SaveLoadData", "old progress"));
    ASSERT_TRUE(_prefs->Write("UserSettings", "settings"));
    ASSERT_TRUE(_prefs->Write("UserOffers", "offers"));
    ASSERT_TRUE(_files->Write("UserSettings", "newer settings"));

    ASSERT_TRUE(HalvoStorage::Migrate(StorageType::KeyValuePrefs, StorageType::PersistentDataPath, kFiles, &_analytics));

    EXPECT_EQ(_files->Read("SaveLoadData").value(), "old progress");
    EXPECT_EQ(_files->Read("UserOffers").value(), "offers");
    EXPECT_FALSE(_prefs->Exists("SaveLoadData").value());
    EXPECT_EQ(_files->Read("UserSettings").value(), "newer settings") << "a held file is never overwritten";
    EXPECT_EQ(_prefs->Read("UserSettings").value(), "settings") << "and its source copy stays";
    ASSERT_EQ(_analytics.Names(), (std::vector<std::string>{"start_migration", "finish_migration"}));
    for (const MigrationAnalyticsEvent& event : _analytics.events) {
        EXPECT_EQ(event.parameters, (std::vector<std::pair<std::string, std::string>>{
                                        {"migration_source", "KeyValuePrefs"},
                                        {"migration_target", "PersistentDataPath"}}));
    }
}

TEST_F(MigrationTest, NothingToMoveSendsNoEvent) {
    ASSERT_TRUE(_files->Write("SaveLoadData", "progress"));
    ASSERT_TRUE(HalvoStorage::Migrate(StorageType::KeyValuePrefs, StorageType::PersistentDataPath, kFiles, &_analytics));
    ASSERT_TRUE(HalvoStorage::Migrate(StorageType::PersistentDataPath, StorageType::PersistentDataPath, kFiles, &_analytics));
    EXPECT_TRUE(_analytics.events.empty());
    EXPECT_EQ(_files->Read("SaveLoadData").value(), "progress");
}

TEST_F(MigrationTest, FailedMoveStopsReportsAndKeepsTheSourceCopy) {
    ASSERT_TRUE(_prefs->Write("SaveLoadData", "progress"));
    ASSERT_TRUE(_prefs->Write("UserOffers", "offers"));
    // A folder where the file should go makes the write fail.
    std::filesystem::create_directories(Engine::Application::persistentDataPath() / "SaveLoadData" / "x");
    Runtime::Status<UserFileStatus> migrated = HalvoStorage::Migrate(
        StorageType::KeyValuePrefs, StorageType::PersistentDataPath, {"SaveLoadData", "UserOffers"}, &_analytics);
    EXPECT_FALSE(migrated);
    EXPECT_EQ(_prefs->Read("SaveLoadData").value(), "progress");
    EXPECT_EQ(_prefs->Read("UserOffers").value(), "offers") << "moving stops at the first failure";
    ASSERT_EQ(_analytics.Names(), (std::vector<std::string>{"start_migration", "migration_exception"}));
    ASSERT_EQ(_analytics.events[1].parameters.size(), 3u);
    EXPECT_EQ(_analytics.events[1].parameters[2].first, "exception");
    EXPECT_EQ(_analytics.events[1].parameters[2].second, migrated.message());
}

TEST_F(MigrationTest, ConfigLogsTheCheckAndSkipsEqualTypes) {
    UserFilesConfig config;
    config.files = kFiles;
    auto analytics = std::make_shared<RecordingAnalytics>();
    config.analytics = analytics;
    ASSERT_TRUE(_prefs->Write("UserOffers", "offers"));
    {
        Runtime::LogCapture log;
        ASSERT_TRUE(config.Migrate(StorageType::KeyValuePrefs, StorageType::KeyValuePrefs));
        EXPECT_EQ(log.Messages(), std::vector<std::string>{"Check migration KeyValuePrefs->KeyValuePrefs"});
    }
    Runtime::LogCapture log;
    ASSERT_TRUE(config.Migrate(StorageType::KeyValuePrefs, StorageType::PersistentDataPath));
    EXPECT_TRUE(log.Contains("Prepare migration KeyValuePrefs->PersistentDataPath"));
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"start_migration", "finish_migration"}));
    EXPECT_EQ(_files->Read("UserOffers").value(), "offers");
}

TEST_F(MigrationTest, ControllerSkipsNoneSourcesThenMakesTheTargetTheDefault) {
    auto config = std::make_shared<UserFilesConfig>();
    config->files = kFiles;
    ASSERT_TRUE(_prefs->Write("SaveLoadData", "progress"));
    std::shared_ptr<IStorage> previous = HalvoStorage::ExchangeDefaultStorage(nullptr);

    UserFilesMigrationController controller(config, {StorageType::None, StorageType::KeyValuePrefs},
                                            StorageType::PersistentDataPath);
    ASSERT_TRUE(controller.Migrate());
    EXPECT_EQ(HalvoStorage::defaultStorage()->Read("SaveLoadData").value(), "progress");
    EXPECT_TRUE(std::filesystem::exists(Engine::Application::persistentDataPath() / "SaveLoadData"));

    std::shared_ptr<IStorage> before = HalvoStorage::defaultStorage();
    UserFilesMigrationController none(config, {StorageType::KeyValuePrefs}, StorageType::None);
    (void)none.Migrate(); // only where the default storage ends up matters here
    EXPECT_EQ(HalvoStorage::defaultStorage(), before) << "target None leaves the default storage as it was";
    HalvoStorage::ExchangeDefaultStorage(previous);
}

} // namespace
} // namespace Halvo::Users::Storage
