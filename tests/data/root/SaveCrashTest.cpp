#include "tests/data/root/GlobalDataTestSupport.h"

#include "data/saves/UserSaveConfig.h"

#include "services/auth/IdentityToken.h"
#include "services/cloud/AuthCloudSignIn.h"
#include "services/cloud/CloudSavesConfig.h"
#include "services/users/UserFilesConfig.h"

#include "platform/sdk/cloudstore/DocumentStore.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace Data {
namespace {

constexpr const char* Identity = "em:crash@example.net";
constexpr const char* Counter = "saves";

// A process killed at any point of a save: the user file, then its cloud copy (the dump of the user files in the
// cloud store), over and over. After each kill a fresh start must find both readable and holding the last save or
// the one before, never a new game.
class SaveCrashTest : public Testing::GlobalDataFixture {
protected:
    // A kill loses nothing the process wrote, whether or not it reached the disk: the files live in memory when
    // the machine has a memory file system, which keeps the thousand synced writes fast.
    static void SetUpTestSuite() {
        if (const char* folder = std::getenv("TMPDIR"))
            _temporaryFolder = folder;
        std::error_code error;
        if (std::filesystem::is_directory("/dev/shm", error))
            ::setenv("TMPDIR", "/dev/shm", 1);
    }
    static void TearDownTestSuite() {
        if (_temporaryFolder)
            ::setenv("TMPDIR", _temporaryFolder->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    static inline std::optional<std::string> _temporaryFolder;

    std::filesystem::path CloudPath() const { return scenario.dataFolder() / "cloudstore.sqlite3"; }

    std::shared_ptr<Engine::Sdk::CloudStore::DocumentStore> OpenCloud() const {
        auto opened = Engine::Sdk::CloudStore::DocumentStore::Open(
            CloudPath(), std::make_shared<Halvo::Cloud::IdentityTokenVerifier>());
        EXPECT_TRUE(opened.Ok()) << opened.message();
        return opened.Ok() ? std::shared_ptr<Engine::Sdk::CloudStore::DocumentStore>(std::move(opened).value())
                           : nullptr;
    }

    Halvo::Cloud::CloudSavesConfig Cloud(std::shared_ptr<Engine::Sdk::CloudStore::DocumentStore> store) const {
        Halvo::Cloud::CloudSavesConfig cloud;
        cloud._cloudSavesProvider = Halvo::Cloud::CloudSavesProvider::Firestore;
        cloud._userFilesConfig = files;
        cloud.store = std::move(store);
        return cloud;
    }

    static std::int32_t SavesIn(SaveLoadData& state) {
        for (const StorylineValue& value : *state.GetStorylineValues())
            if (value.ValueName == Counter)
                return value.Value;
        return 0;
    }

    // The count of saves in the user file, as a fresh start reads it; none when it does not read.
    static std::optional<std::int32_t> SavesInUserFile() {
        UserSaveConfig config;
        if (!config.Load() || config.data().saveTime().Ticks() == 0)
            return std::nullopt;
        return SavesIn(config.data());
    }

    // The count of saves in the cloud copy; none when there is none or it does not read.
    std::optional<std::int32_t> SavesInCloudCopy() const {
        auto store = OpenCloud();
        if (!store)
            return std::nullopt;
        const Halvo::Cloud::CloudSavesConfig cloud = Cloud(store);
        Halvo::Cloud::CloudArgs args(Identity);
        args.token = token;
        const Engine::Task<Halvo::Cloud::LoadResponse> loaded = cloud.Load(args);
        if (!loaded.IsCompletedSuccessfully() || loaded.GetResult().status != Halvo::Cloud::LoadingStatus::Succeeded)
            return std::nullopt;
        auto dump = Halvo::Cloud::ReadApplicableDump(loaded.GetResult().text());
        if (!dump.Ok())
            return std::nullopt;
        auto state = UserSaveConfig().DecodeFromDump(dump.value());
        if (!state.Ok() || !state.value())
            return std::nullopt;
        return SavesIn(state.value().value());
    }

    // The child: from the saves in the user file on, saves the next one and reports its count, until killed.
    [[noreturn]] void SaveInALoop(int report) const {
        UserSaveConfig config;
        SaveLoadData state;
        if (!config.Load())
            _exit(2);
        state = config.data();
        auto store = OpenCloud();
        if (!store)
            _exit(3);
        const Halvo::Cloud::CloudSavesConfig cloud = Cloud(store);
        Halvo::Cloud::CloudArgs args(Identity);
        args.token = token;
        for (std::int32_t saves = SavesIn(state) + 1;; ++saves) {
            state.GetStorylineValues()->clear();
            state.GetStorylineValues()->push_back(StorylineValue(Counter, saves));
            config.ResetData(state);
            if (!config.Save())
                _exit(4);
            const Engine::Task<Halvo::Cloud::SavingStatus> uploaded = cloud.Save(args);
            if (!uploaded.IsCompletedSuccessfully() || uploaded.GetResult() != Halvo::Cloud::SavingStatus::Succeeded)
                _exit(5);
            if (::write(report, &saves, sizeof saves) != sizeof saves)
                _exit(6);
        }
    }

    // Reads one reported count; none at the end of the reports or when none comes within 10 s.
    static std::optional<std::int32_t> NextReport(int reports) {
        pollfd ready{reports, POLLIN, 0};
        if (::poll(&ready, 1, 10'000) != 1)
            return std::nullopt;
        std::int32_t saves = 0;
        return ::read(reports, &saves, sizeof saves) == sizeof saves ? std::optional<std::int32_t>(saves)
                                                                     : std::nullopt;
    }

    // Issued before any child runs, so that no kill lands in the making of the install's secret.
    std::string token = Halvo::Auth::IdentityToken::Issue(Identity);
    std::shared_ptr<Halvo::Users::UserFilesConfig> files = [] {
        auto set = std::make_shared<Halvo::Users::UserFilesConfig>();
        set->files = {"SaveLoadData"};
        return set;
    }();
};

// Each save writes the user file, then the cloud copy; a child reports a save once both are written. So after a
// kill each of them holds the save being written or its own last one: the last reported save, or, before any report,
// what it held after the last kill (the cloud copy may lag one save behind the file after a kill between the two).
TEST_F(SaveCrashTest, AKillAtAnyPointOfASaveLeavesTheLastSaveOrTheOneBeforeReadable) {
    // The first save of the player, with an item so that the game writes it, and its cloud copy.
    {
        SaveLoadData first;
        first.GetInventory()->Items().push_back(
            std::make_shared<Metagame::MetagameTablesData::InventoryItems::InventoryItem>("gold", 100));
        UserSaveConfig config;
        config.ResetData(first);
        ASSERT_TRUE(config.Save());
        Halvo::Cloud::CloudArgs args(Identity);
        args.token = token;
        const auto uploaded = Cloud(OpenCloud()).Save(args);
        ASSERT_TRUE(uploaded.IsCompletedSuccessfully() &&
                    uploaded.GetResult() == Halvo::Cloud::SavingStatus::Succeeded);
    }
    std::mt19937 random(20260101);
    std::int32_t file = 0;
    std::int32_t copy = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            SaveInALoop(pipe[1]);
        }
        ::close(pipe[1]);
        // At some point of the first save, or of the one after it.
        std::optional<std::int32_t> reported;
        for (int wait = std::uniform_int_distribution<int>(0, 1)(random); wait > 0; --wait) {
            reported = NextReport(pipe[0]);
            if (!reported) {
                ::kill(child, SIGKILL);
                int status = 0;
                ::waitpid(child, &status, 0);
                ::close(pipe[0]);
                FAIL() << "the saving child stopped with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            }
        }
        volatile int spun = 0;
        for (int spin = std::uniform_int_distribution<int>(0, 2'000'000)(random); spin > 0; --spin)
            spun = spun + 1;
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
        for (std::optional<std::int32_t> late = NextReport(pipe[0]); late; late = NextReport(pipe[0]))
            reported = late;
        ::close(pipe[0]);

        const std::int32_t writing = reported.value_or(file) + 1;
        const std::optional<std::int32_t> fileNow = SavesInUserFile();
        ASSERT_TRUE(fileNow) << "the user file does not read";
        EXPECT_TRUE(*fileNow == writing - 1 || *fileNow == writing) << *fileNow << " saves, writing " << writing;
        const std::optional<std::int32_t> copyNow = SavesInCloudCopy();
        ASSERT_TRUE(copyNow) << "the cloud copy does not read";
        EXPECT_TRUE(*copyNow == reported.value_or(copy) || *copyNow == writing)
            << *copyNow << " saves, writing " << writing;
        ASSERT_FALSE(HasFailure());
        file = *fileNow;
        copy = *copyNow;
    }

    // The game itself starts from the last save.
    GlobalData& data = Create();
    data.InitBaseData();
    EXPECT_EQ(data.GetStorylineValue(Counter), file);
}

} // namespace
} // namespace Data
