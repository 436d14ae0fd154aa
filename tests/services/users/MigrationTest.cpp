/*
 * Checks how user files move from an older store to a newer one, and what the game reads and
 * writes when that move is cut short. The tests climb from the bare Migrate call, through the
 * config that logs and skips, to the controller that also sets the default storage. After a failed
 * move the default is a combination that reads the target first and falls back to the older
 * stores, so a file stays reachable wherever it ended up. The default storage is shared by the
 * whole process, so tests that replace it put the previous one back.
 */
#include "services/users/FileStorage.h"
#include "services/users/HalvoStorage.h"
#include "services/users/UnfinishedMigrationStorage.h"
#include "services/users/UserFilesConfig.h"
#include "services/users/UserFilesMigrationController.h"

#include "UsersTestSupport.h"

#include "platform/engine/Preferences.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace Halvo::Users::Storage {
namespace {

using Testing::MemoryStorage;
using Testing::RecordingAnalytics;

// The order matters: files are moved one after another in it, and a failure leaves the later ones
// where they were.
const std::vector<std::string> kFiles = {"SaveLoadData", "UserSettings", "UserOffers"};

// Prefs as the older store, the persistent data folder as the newer one.
class MigrationTest : public ::testing::Test {
protected:
    // Preferences are shared by the process, so both reloads keep values held in memory from
    // passing between tests. They run while the fixture's members exist, hence with this test's
    // data root in place.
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
    // UserSettings is now in both stores, which makes it the one file that must not move. The
    // other two are only in the prefs.
    ASSERT_TRUE(_files->Write("UserSettings", "newer settings"));

    ASSERT_TRUE(HalvoStorage::Migrate(StorageType::KeyValuePrefs, StorageType::PersistentDataPath, kFiles, &_analytics));

    EXPECT_EQ(_files->Read("SaveLoadData").value(), "old progress");
    EXPECT_EQ(_files->Read("UserOffers").value(), "offers");
    // A move removes the source copy; it is not just a copy to the target.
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

// Two ways to have nothing to do: the prefs hold none of the files, and then source and target are
// the same store. Both succeed, and the held file keeps its text.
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
    // SaveLoadData is first in the list and fails, so UserOffers is never tried although nothing
    // blocks it.
    Runtime::Status<UserFileStatus> migrated = HalvoStorage::Migrate(
        StorageType::KeyValuePrefs, StorageType::PersistentDataPath, {"SaveLoadData", "UserOffers"}, &_analytics);
    EXPECT_FALSE(migrated);
    EXPECT_EQ(_prefs->Read("SaveLoadData").value(), "progress");
    EXPECT_EQ(_prefs->Read("UserOffers").value(), "offers") << "moving stops at the first failure";
    // The start event is already out when the move fails, so the exception event takes the place
    // of the finish event.
    ASSERT_EQ(_analytics.Names(), (std::vector<std::string>{"start_migration", "migration_exception"}));
    // The failure event has the exception as its third parameter, after the source and target, and
    // its text is the same message the caller gets in the status.
    ASSERT_EQ(_analytics.events[1].parameters.size(), 3u);
    EXPECT_EQ(_analytics.events[1].parameters[2].first, "exception");
    EXPECT_EQ(_analytics.events[1].parameters[2].second, migrated.message());
}

TEST_F(MigrationTest, ConfigLogsTheCheckAndSkipsEqualTypes) {
    UserFilesConfig config;
    config.files = kFiles;
    auto analytics = std::make_shared<RecordingAnalytics>();
    // The config shares the recorder with the test, so events sent inside Migrate can be read here
    // afterwards.
    config.analytics = analytics;
    ASSERT_TRUE(_prefs->Write("UserOffers", "offers"));
    {
        // The inner scope ends this capture before the next one starts. Comparing the full list of
        // messages shows that equal types log the check and nothing more.
        Runtime::LogCapture log;
        ASSERT_TRUE(config.Migrate(StorageType::KeyValuePrefs, StorageType::KeyValuePrefs));
        EXPECT_EQ(log.Messages(), std::vector<std::string>{"Check migration KeyValuePrefs->KeyValuePrefs"});
    }
    Runtime::LogCapture log;
    ASSERT_TRUE(config.Migrate(StorageType::KeyValuePrefs, StorageType::PersistentDataPath));
    EXPECT_TRUE(log.Contains("Prepare migration KeyValuePrefs->PersistentDataPath"));
    // Exactly two names also proves that the earlier call with equal types sent no event.
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"start_migration", "finish_migration"}));
    EXPECT_EQ(_files->Read("UserOffers").value(), "offers");
}

TEST_F(MigrationTest, ControllerSkipsNoneSourcesThenMakesTheTargetTheDefault) {
    auto config = std::make_shared<UserFilesConfig>();
    config->files = kFiles;
    ASSERT_TRUE(_prefs->Write("SaveLoadData", "progress"));
    // Emptying the default makes sure that what is read below comes from the store the controller
    // installs.
    std::shared_ptr<IStorage> previous = HalvoStorage::ExchangeDefaultStorage(nullptr);

    // None stands first among the sources, so a controller that stopped there would never reach
    // the prefs that hold the file.
    UserFilesMigrationController controller(config, {StorageType::None, StorageType::KeyValuePrefs},
                                            StorageType::PersistentDataPath);
    ASSERT_TRUE(controller.Migrate());
    EXPECT_EQ(HalvoStorage::defaultStorage()->Read("SaveLoadData").value(), "progress");
    EXPECT_TRUE(std::filesystem::exists(Engine::Application::persistentDataPath() / "SaveLoadData"));

    std::shared_ptr<IStorage> before = HalvoStorage::defaultStorage();
    UserFilesMigrationController none(config, {StorageType::KeyValuePrefs}, StorageType::None);
    (void)none.Migrate(); // only where the default storage ends up matters here
    // The pointers are compared, so even a new store of the same kind would fail this.
    EXPECT_EQ(HalvoStorage::defaultStorage(), before) << "target None leaves the default storage as it was";
    HalvoStorage::ExchangeDefaultStorage(previous);
}

TEST_F(MigrationTest, FilesLeftByAFailedMigrationStayInUseUntilALaterStartMovesThem) {
    auto config = std::make_shared<UserFilesConfig>();
    config->files = kFiles;
    ASSERT_TRUE(_prefs->Write("SaveLoadData", "progress"));
    ASSERT_TRUE(_prefs->Write("UserSettings", "settings"));
    ASSERT_TRUE(_prefs->Write("UserOffers", "offers"));
    std::shared_ptr<IStorage> previous = HalvoStorage::ExchangeDefaultStorage(nullptr);
    UserFilesMigrationController controller(config, {StorageType::KeyValuePrefs}, StorageType::PersistentDataPath);

    // A folder where the second file should go fails its move; then it goes, as a full disk empties.
    const std::filesystem::path blocker = Engine::Application::persistentDataPath() / "UserSettings";
    // The files go in the order of kFiles: SaveLoadData moves, UserSettings hits the folder and
    // fails, and UserOffers is not tried. That leaves one file in the target and two in the prefs.
    std::filesystem::create_directories(blocker / "x");
    EXPECT_FALSE(controller.Migrate());
    // The folder has to go before the write below, which puts UserSettings into the target at that
    // very path.
    std::filesystem::remove_all(blocker);
    ASSERT_TRUE(_files->Exists("SaveLoadData").value());
    ASSERT_FALSE(_files->Exists("UserOffers").value());

    // The default now spans both stores: SaveLoadData is found in the target, the other two in the
    // prefs.
    std::shared_ptr<IStorage> storage = HalvoStorage::defaultStorage();
    EXPECT_EQ(storage->Read("SaveLoadData").value(), "progress");
    EXPECT_EQ(storage->Read("UserSettings").value(), "settings");
    EXPECT_EQ(storage->Read("UserOffers").value(), "offers");
    ASSERT_TRUE(storage->Write("UserSettings", "changed settings"));
    EXPECT_EQ(storage->Read("UserSettings").value(), "changed settings");
    // For UserSettings the target now holds the newer text and the prefs the older one. Reads must
    // prefer the target, or the change would seem lost.
    EXPECT_EQ(_prefs->Read("UserSettings").value(), "settings") << "nothing new goes to the older store";

    // The next start.
    ASSERT_TRUE(controller.Migrate());
    for (const auto& [file, text] :
         {std::pair{"SaveLoadData", "progress"}, std::pair{"UserSettings", "changed settings"},
          std::pair{"UserOffers", "offers"}}) {
        EXPECT_EQ(_files->Read(file).value(), text) << file;
        EXPECT_EQ(HalvoStorage::defaultStorage()->Read(file).value(), text) << file;
    }
    EXPECT_FALSE(_prefs->Exists("UserOffers").value()) << "moved once its copy was verified";
    // The type is checked because the combined store would return the same texts; only the cast
    // shows that it is gone.
    EXPECT_NE(dynamic_cast<FileStorage*>(HalvoStorage::defaultStorage().get()), nullptr)
        << "a finished migration leaves the target alone as the default";
    HalvoStorage::ExchangeDefaultStorage(previous);
}

TEST(UnfinishedMigrationStorageTest, ReadsTheTargetFirstWritesOnlyTheTargetAndDeletesEverywhere) {
    auto target = std::make_unique<MemoryStorage>();
    auto older = std::make_unique<MemoryStorage>();
    auto oldest = std::make_unique<MemoryStorage>();
    // These references stay valid after the moves below, since moving a unique_ptr leaves its
    // object in place. The combined store owns the three from then on.
    MemoryStorage& t = *target;
    MemoryStorage& o1 = *older;
    MemoryStorage& o2 = *oldest;
    // The entries overlap so that order shows: a is in the target and older, b in older and
    // oldest, c only in oldest. Reads must take the first store that has the name.
    t.entries = {{"a", "target a"}};
    o1.entries = {{"a", "older a"}, {"b", "older b"}};
    o2.entries = {{"b", "oldest b"}, {"c", "oldest c"}};
    std::vector<std::unique_ptr<IStorage>> sources;
    // The sources are asked in the order they are pushed, which is why b reads as "older b" and
    // not "oldest b".
    sources.push_back(std::move(older));
    sources.push_back(std::move(oldest));
    UnfinishedMigrationStorage storage(std::move(target), std::move(sources));

    for (const auto& [file, text] :
         {std::pair{"a", "target a"}, std::pair{"b", "older b"}, std::pair{"c", "oldest c"}, std::pair{"d", ""}}) {
        EXPECT_EQ(storage.Read(file).value(), text) << file;
        // An empty expected text marks the entry no store holds: d reads as an empty text without
        // failing, and Exists says false.
        EXPECT_EQ(storage.Exists(file).value(), *text != '\0') << file;
    }

    ASSERT_TRUE(storage.Write("c", "new c"));
    EXPECT_EQ(storage.Read("c").value(), "new c");
    // The old copy of c stays behind the new one. Reads don't see it because the target is asked
    // first.
    EXPECT_EQ(o2.entries.at("c"), "oldest c");

    // Both sources hold b, so deleting it from the first alone would uncover "oldest b".
    ASSERT_TRUE(storage.Delete("b"));
    EXPECT_FALSE(storage.Exists("b").value()) << "a deleted entry does not come back from an older store";
    EXPECT_FALSE(o1.entries.contains("b"));
    EXPECT_FALSE(o2.entries.contains("b"));

    // A store that can't tell is a failure, never an absent entry.
    o1.failExists.insert("c");
    o1.failExists.insert("x");
    EXPECT_EQ(storage.Read("c").value(), "new c") << "the target's copy needs no source";
    // The target lacks x and the first source can't say whether it has it. Going on as if it were
    // absent could hide a file that exists, so both calls fail.
    EXPECT_FALSE(storage.Read("x").Ok());
    EXPECT_FALSE(storage.Exists("x").Ok());
    // The target's copy could be deleted, but one store refuses, and that is enough to make the
    // whole Delete fail.
    o2.failDelete.insert("c");
    EXPECT_FALSE(storage.Delete("c").Ok());
}

} // namespace
} // namespace Halvo::Users::Storage
