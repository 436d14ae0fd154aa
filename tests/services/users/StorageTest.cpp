/*
 * Holds the storage back ends to one contract: texts are stored whole, replaced whole, read as
 * empty when absent, and deleting something absent is fine. File stores get closer tests with
 * writers that fail, stop halfway or wait, to show that the old file survives until the new one is
 * complete and that operations on a folder keep their order. The rest covers which store and
 * folder belong to a type and which store is used by default. Stores take their folder from a
 * source object, which lets a test aim them at its own data root.
 */
#include "services/users/AndroidFolder.h"
#include "services/users/DummyStorage.h"
#include "services/users/FileStorage.h"
#include "services/users/FolderSourceFactoryChooser.h"
#include "services/users/HalvoStorage.h"
#include "services/users/PersistentDataFolderSource.h"
#include "services/users/PrefsStorage.h"

#include "UsersTestSupport.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/Preferences.h"
#include "platform/runtime/AtomicFile.h"
#include "tests/common/DrainUntil.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

namespace Halvo::Users::Storage {
namespace {

namespace fs = std::filesystem;

// Gives a file store the same folder whenever it asks.
class FixedFolder final : public IFolderSource {
public:
    explicit FixedFolder(fs::path path) : _path(std::move(path)) {}
    Runtime::Result<fs::path, UserFileStatus> GetPath() const override { return _path; }

private:
    fs::path _path;
};

class StorageBackEndTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Preferences::Reload(); }
    void TearDown() override { Engine::Preferences::Reload(); }

    Engine::TestDataRoot _root;
};

// Every back end that remembers keeps whole texts, replaces them and forgets deleted ones.
TEST_F(StorageBackEndTest, RememberingStoresKeepReplaceAndDeleteWholeTexts) {
    // Nothing creates the saves folder beforehand, so the file store has to make it on its first
    // write.
    std::unique_ptr<IStorage> stores[] = {
        std::make_unique<PrefsStorage>(),
        std::make_unique<FileStorage>(std::make_shared<FixedFolder>(_root.path() / "saves")),
    };
    for (auto& store : stores) {
        // Checked before the first write, so an entry left over from elsewhere can't pass for one
        // this test wrote.
        ASSERT_FALSE(store->Exists("SaveLoadData").value());
        EXPECT_EQ(store->Read("SaveLoadData").value(), "");
        ASSERT_TRUE(store->Write("SaveLoadData", "first text"));
        // The second text is shorter than the first, so an overwrite that kept the old tail would
        // show in the read below.
        ASSERT_TRUE(store->Write("SaveLoadData", "second"));
        EXPECT_TRUE(store->Exists("SaveLoadData").value());
        EXPECT_EQ(store->Read("SaveLoadData").value(), "second");
        ASSERT_TRUE(store->Delete("SaveLoadData"));
        EXPECT_FALSE(store->Exists("SaveLoadData").value());
        EXPECT_TRUE(store->Delete("SaveLoadData")) << "deleting an absent entry is no failure";
    }
}

TEST_F(StorageBackEndTest, PrefsStorageFlushesEveryWriteToDisk) {
    PrefsStorage store;
    ASSERT_TRUE(store.Write("UserSettings", "text"));
    // Reload drops what is held in memory. The text comes back only if Write itself put it on
    // disk, as nothing here asks for a flush.
    Engine::Preferences::Reload();
    EXPECT_EQ(store.Read("UserSettings").value(), "text");
}

// Write reports success although nothing is kept, so code using this store runs on as usual and
// finds no file next time.
TEST_F(StorageBackEndTest, DummyStorageRemembersNothing) {
    std::unique_ptr<IStorage> store = HalvoStorage::CreateStorage(StorageType::None);
    EXPECT_TRUE(store->Write("SaveLoadData", "text"));
    EXPECT_FALSE(store->Exists("SaveLoadData").value());
    EXPECT_EQ(store->Read("SaveLoadData").value(), "");
}

TEST_F(StorageBackEndTest, FileStorageRefusesNamesThatLeaveItsFolder) {
    FileStorage store(std::make_shared<FixedFolder>(_root.path() / "saves"));
    // Separators and dot names could point outside the folder, and "" or "." would mean the folder
    // itself. The backslash is refused as well, even where the file system would allow it in a
    // name.
    for (std::string_view name : {"../x", "a/b", "a\\b", "..", ".", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store.Write(name, "text"));
        EXPECT_FALSE(store.Read(name));
        EXPECT_FALSE(store.Exists(name));
        EXPECT_FALSE(store.Delete(name));
    }
    // From saves, "../x" would land here, so this shows that the refused write had no effect on
    // disk.
    EXPECT_FALSE(fs::exists(_root.path() / "x"));
}

class FileStorageCrashTest : public StorageBackEndTest {
protected:
    fs::path Folder() const { return _root.path() / "saves"; }
    // _root belongs to the base class, so it is ready when this member is built from its path.
    // Stores in one test share this source and therefore the same folder.
    std::shared_ptr<FixedFolder> _folder = std::make_shared<FixedFolder>(_root.path() / "saves");
};

TEST_F(FileStorageCrashTest, StrayTemporaryFromAKilledWriteLeavesTheOldFileWhole) {
    FileStorage store(_folder);
    ASSERT_TRUE(store.Write("SaveLoadData", "old whole text"));
    // A process killed between writing the temporary file and renaming it leaves this beside the target.
    std::ofstream(Folder() / ".SaveLoadData.tmp-0123456789abcdef") << "new half";

    EXPECT_EQ(store.Read("SaveLoadData").value(), "old whole text");
    // The leftover must not get in the way of a later write either.
    ASSERT_TRUE(store.Write("SaveLoadData", "next text"));
    EXPECT_EQ(store.Read("SaveLoadData").value(), "next text");
}

TEST_F(FileStorageCrashTest, FailedRenameLeavesTheOldFileWholeAndSaysSo) {
    FileStorage good(_folder);
    ASSERT_TRUE(good.Write("SaveLoadData", "old whole text"));
    fs::path temporary;
    // Writes the temporary file as the real writer does, then fails where the rename would happen.
    FileStorage failing(_folder, [&](const fs::path& target, std::string_view bytes) {
        temporary = target.parent_path() / ("." + target.filename().string() + ".tmp-dead");
        // Half of the 25 bytes, rounded down to 12, gives "new text tha". Were this ever taken for
        // the real file, the read at the end would show it.
        std::ofstream(temporary) << bytes.substr(0, bytes.size() / 2);
        return Runtime::Status<>(Runtime::Failure::Failed, "cannot replace " + target.string() + ": simulated");
    });

    Runtime::Status<UserFileStatus> written = failing.Write("SaveLoadData", "new text that never lands");
    EXPECT_FALSE(written);
    // The caller gets a message that names the entry, not just a failed status.
    EXPECT_NE(written.message().find("SaveLoadData"), std::string::npos);
    EXPECT_EQ(good.Read("SaveLoadData").value(), "old whole text");
}

// Holds back the real writer until opened.
class WriteGate {
public:
    FileStorage::FileWriter Writer() {
        return [this](const fs::path& target, std::string_view bytes) {
            std::unique_lock lock(_mutex);
            // Waiting gives up the mutex, which is how Open can take it. Once opened the gate
            // stays open, so later writes pass straight through.
            _opened.wait(lock, [this] { return _open; });
            return Runtime::AtomicFile::WriteAll(target, bytes);
        };
    }
    void Open() {
        {
            // The flag changes under the mutex. Otherwise a writer could see it false, miss the
            // notification before it starts to wait, and sleep on.
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _opened.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
};

TEST_F(FileStorageCrashTest, AnAsyncWriteLeavesTheFrameAndTheOperationsAfterItWaitForIt) {
    // Completed writes are handed back by way of the main thread, so the test's own thread takes
    // that role before it drains.
    Engine::MainThreadContext::Main().BindToCurrentThread();
    FileStorage plain(_folder);
    ASSERT_TRUE(plain.Write("SaveLoadData", "old"));
    WriteGate gate;
    // A second store over the same folder, differing from plain only in its writer.
    FileStorage gated(_folder, gate.Writer());

    Engine::Task<Runtime::Status<UserFileStatus>> first = gated.WriteAsync("SaveLoadData", "first");
    Engine::Task<Runtime::Status<UserFileStatus>> second = gated.WriteAsync("SaveLoadData", "second");
    // The gate is still shut, so neither write can have finished; both calls returned without
    // waiting.
    EXPECT_FALSE(first.IsCompleted()) << "the caller does not wait for the disk";
    // The file is read directly here. Reading through a store would wait for the queued writes,
    // which can't end before the gate opens.
    EXPECT_EQ(Runtime::AtomicFile::ReadAll(Folder() / "SaveLoadData"), "old");

    gate.Open();
    // The read goes through another store object than the writes, so the order holds for the
    // folder and not just within one store. It returns "second" because the two writes ran in the
    // order they were queued.
    EXPECT_EQ(plain.Read("SaveLoadData").value(), "second") << "a read comes after the writes queued before it";
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return second.IsCompleted(); }, Halvo::Testing::ForWorker(100)));
    EXPECT_TRUE(first.GetResult().Ok());
    EXPECT_TRUE(second.GetResult().Ok());

    // A failure names the entry; a refused name fails before anything is queued.
    FileStorage failing(_folder, [](const fs::path& target, std::string_view) {
        return Runtime::Status<>(Runtime::Failure::Failed, "cannot replace " + target.string() + ": simulated");
    });
    Engine::Task<Runtime::Status<UserFileStatus>> failed = failing.WriteAsync("SaveLoadData", "lost");
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return failed.IsCompleted(); }, Halvo::Testing::ForWorker(100)));
    // The writer's own failure comes back as StorageFailed with the entry's name in the message,
    // and the file keeps the last text that was written.
    EXPECT_EQ(failed.GetResult().code(), UserFileStatus::StorageFailed);
    EXPECT_NE(failed.GetResult().message().find("cannot write SaveLoadData"), std::string::npos);
    EXPECT_EQ(plain.Read("SaveLoadData").value(), "second");
    Engine::Task<Runtime::Status<UserFileStatus>> refused = plain.WriteAsync("../SaveLoadData", "text");
    // There is nothing to drain: the name is checked at the call, so the task is returned
    // complete, with Refused to tell it from a disk failure.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_EQ(refused.GetResult().code(), UserFileStatus::Refused);
}

TEST_F(StorageBackEndTest, FileStorageReadSkipsAByteOrderMark) {
    // Written past the store so that the three mark bytes really are in the file. The last escape
    // ends at the t, which is no hex digit.
    ASSERT_TRUE(Runtime::AtomicFile::WriteAll(_root.path() / "saves" / "UserSettings", "\xEF\xBB\xBFtext"));
    FileStorage store(std::make_shared<FixedFolder>(_root.path() / "saves"));
    EXPECT_EQ(store.Read("UserSettings").value(), "text");
}

TEST(StorageTypesTest, FactoriesMakeTheStoreOfEachType) {
    Engine::TestDataRoot root;
    Engine::Preferences::Reload();
    struct Case {
        StorageType type;
        // Checking the folder on disk tells the file stores apart, since their Write and Exists
        // results alone would be the same.
        fs::path folder; // where a file store keeps its files; empty for other stores
    } cases[] = {
        {StorageType::None, {}},
        {StorageType::KeyValuePrefs, {}},
        {StorageType::PersistentDataPath, Engine::Application::persistentDataPath()},
        {StorageType::AndroidFiles, Engine::Application::filesDir()},
        {StorageType::AndroidAppDataFolder, Engine::Application::dataRoot()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // The two ways to make a store must agree, so both run through the same checks.
        std::unique_ptr<IStorage> made[] = {HalvoStorage::CreateStorage(c.type),
                                            HalvoStorage::CreateStorageFactory(c.type)->Create()};
        for (std::unique_ptr<IStorage>& store : made) {
            // The type is part of the name, so a file left by one type can't satisfy the check of
            // another. Write succeeds for None as well, and Exists then tells the difference.
            ASSERT_TRUE(store->Write("Probe" + ToString(c.type), "text"));
            EXPECT_EQ(store->Exists("Probe" + ToString(c.type)).value(), c.type != StorageType::None);
            if (!c.folder.empty()) {
                EXPECT_TRUE(fs::exists(c.folder / ("Probe" + ToString(c.type))));
            }
            ASSERT_TRUE(store->Delete("Probe" + ToString(c.type)));
        }
    }
    // Values just outside the range on either side must throw, not fall back to some store.
    EXPECT_THROW(HalvoStorage::CreateStorage(static_cast<StorageType>(5)), std::out_of_range);
    EXPECT_THROW(HalvoStorage::CreateStorageFactory(static_cast<StorageType>(-1)), std::out_of_range);
    Engine::Preferences::Reload();
}

TEST(StorageTypesTest, FolderChooserTakesNoneAsPersistentDataAndRefusesUnknownTypes) {
    Engine::TestDataRoot root;
    EXPECT_EQ(AndroidFolderSourceFactoryChooser::CreateFactory(FolderType::None)->Create()->GetPath().value(),
              Engine::Application::persistentDataPath());
    EXPECT_EQ(FolderSourceFactoryChooser::CreateFactory(FolderType::AndroidFiles)->Create()->GetPath().value(),
              Engine::Application::filesDir());
    // Caught by hand because the message is checked too: it has to name the argument that was
    // wrong.
    try {
        AndroidFolderSourceFactoryChooser::CreateFactory(static_cast<FolderType>(4));
        FAIL() << "value 4 must throw";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("type"), std::string::npos);
    }
}

TEST(StorageTypesTest, FreshInstallKeepsUserFilesInTheActivityFilesFolder) {
    Engine::TestDataRoot root;
    // With no default set, the next call to defaultStorage has to make one itself, as on a first
    // start. The old one is kept to be put back at the end.
    std::shared_ptr<IStorage> previous = HalvoStorage::ExchangeDefaultStorage(nullptr);
    std::shared_ptr<IStorage> store = HalvoStorage::defaultStorage();
    EXPECT_EQ(store, HalvoStorage::defaultStorage()) << "the same store is returned afterwards";
    ASSERT_TRUE(store->Write("SaveLoadData", "text"));
    EXPECT_TRUE(fs::exists(Engine::Application::filesDir() / "SaveLoadData"));

    // The file written above is still on disk, so not finding it shows that the replacement took
    // effect at once.
    HalvoStorage::OverrideStorage(DummyStorageFactory());
    EXPECT_FALSE(HalvoStorage::defaultStorage()->Exists("SaveLoadData").value());
    HalvoStorage::ExchangeDefaultStorage(previous);
}

} // namespace
} // namespace Halvo::Users::Storage
