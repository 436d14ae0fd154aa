/*
 * Exercises a record model against the default storage: Save turns the record into encrypted text
 * under its file name, and Load turns that text back into the record. The tests mainly run on an
 * in-memory store whose entries and failures are set by hand, and a few swap in a file store with
 * a writer of their own. Two kinds of failed load are kept apart. Text that was read but makes no
 * sense is copied aside, after which saving may go on, while a file that could not be read blocks
 * saving until a later Load succeeds.
 */
#include "services/users/FileStorage.h"
#include "services/users/HalvoUserModel.h"

#include "UsersTestSupport.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SystemClock.h"
#include "tests/common/DrainUntil.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Halvo::Users {
namespace {

using Testing::ExceptionRecorder;
using Testing::HeroSave;
using Testing::UsersTest;

// `printf '{"name":"Alesha","level":3,"scores":[1,2],"tutorialDone":true}' |
//  openssl enc -des-cbc -K 6b3376396d327161 -iv 6b3376396d327161 -base64 -A`
constexpr std::string_view kStoredHero =
    "YDwWEU1nRwSdXxtKgU+4CpUxs1i1S+pCiKKPuDKaKi3UZmbuCyZafpEsyniMcfna2vxXYIE9qXBYlNwKlifEMQ==";

// The plain form of kStoredHero. Changing a value here means making the stored text again, or the
// comparisons with it fail.
const HeroSave kHero{"Alesha", 3, {1, 2}, true};

// Counts its hooks.
class HeroModel final : public HalvoUserModel<HeroSave> {
public:
    using HalvoUserModel::HalvoUserModel;
    // A refused save leaves beforeSave at 0 and a load that could not read leaves afterLoad at 0,
    // while loading a missing, empty or damaged text still counts 1.
    int beforeSave = 0, afterLoad = 0, applied = 0;

protected:
    void BeforeSave() override { ++beforeSave; }
    void AfterLoad() override { ++afterLoad; }
    void OnApply() override { ++applied; }
};

// Unreadable texts are kept under the time they were set aside, by this clock.
const Runtime::DateTime kNow(2026, 3, 4, 5, 6, 7, Runtime::DateTimeKind::Utc);
// The time is kNow from year to milliseconds without separators: 05:06:07.000 on 4 March 2026
// gives 20260304050607000. After Advance by 1.5 s the same rule gives 20260304050608500.
constexpr const char* kCopy = "HeroSave.20260304050607000.corrupt";

// The storage that tests fill and break comes from the base class, so it is there before these
// members and outlives them. The clock stands still until a test calls Advance, which makes the
// names of the copies predictable.
class HalvoUserModelTest : public UsersTest {
protected:
    ExceptionRecorder _reports;
    Runtime::SystemClock::Fixed _clock{kNow};
};

// Without a given name the type decides where the file is, so renaming the record type would make
// a model look for another entry.
TEST_F(HalvoUserModelTest, FileIsNamedAfterTheRecordTypeUnlessGiven) {
    EXPECT_EQ(HeroModel().fileName(), "HeroSave");
    EXPECT_EQ(HeroModel(HeroSave{}, "Custom").fileName(), "Custom");
}

// The expected text was made outside the program, so this notices a format change that Save and
// Load share and that a round trip would pass.
TEST_F(HalvoUserModelTest, SaveWritesTheFormatByteForByte) {
    HeroModel model(kHero);
    ASSERT_TRUE(model.Save());
    EXPECT_EQ(model.beforeSave, 1);
    EXPECT_EQ(storage->entries.at("HeroSave"), kStoredHero);
}

TEST_F(HalvoUserModelTest, SaveThenLoadGivesTheSameRecord) {
    ASSERT_TRUE(HeroModel(kHero).Save());
    // A second model starts from a default record, so what it holds afterwards can only have come
    // through the storage.
    HeroModel fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.data(), kHero);
    EXPECT_EQ(fresh.afterLoad, 1);
    EXPECT_TRUE(_reports.reports.empty());
}

TEST_F(HalvoUserModelTest, LoadOverwritesOnlyTheFieldsTheFileNames) {
    // Only level is in the text, so the result is still Alesha with scores 1 and 2, but at level
    // 7. Absent fields keep the value the model had and do not fall back to defaults.
    storage->entries["HeroSave"] = CryptHelper::Encrypt(R"({"level":7})");
    HeroModel model(kHero);
    ASSERT_TRUE(model.Load());
    HeroSave expected = kHero;
    expected.level = 7;
    EXPECT_EQ(model.data(), expected);
}

TEST_F(HalvoUserModelTest, MissingOrEmptyFileChangesNothingAndStillRunsAfterLoad) {
    // found says whether the entry exists, not whether it held a record: an empty entry gives true
    // and still changes nothing. Both cases count as a successful load, so a first start raises no
    // report.
    struct Case {
        const char* name;
        bool present;
        bool found;
    } cases[] = {{"no entry", false, false}, {"empty entry", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage->entries.clear();
        if (c.present) storage->entries["HeroSave"] = "";
        HeroSave record = kHero;
        EXPECT_EQ(HalvoUserIOHelper::Load("HeroSave", record).value().found, c.found);
        EXPECT_EQ(record, kHero);
        HeroModel model(kHero);
        EXPECT_TRUE(model.Load());
        EXPECT_EQ(model.data(), kHero);
        EXPECT_EQ(model.afterLoad, 1);
    }
    EXPECT_TRUE(_reports.reports.empty());
}

TEST_F(HalvoUserModelTest, LegacyFileLoadsAndIsResavedUnderTheUserFileKey) {
    // Load has to accept text under either key, but Save writes under one. Loading and saving once
    // therefore converts an older file, and the result equals kStoredHero exactly.
    storage->entries["HeroSave"] = CryptHelper::Encrypt(Runtime::ToJson(kHero), CryptHelper::legacyBytesKey());
    HeroModel model;
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(model.data(), kHero);
    ASSERT_TRUE(model.Save());
    EXPECT_EQ(storage->entries.at("HeroSave"), kStoredHero);
}

TEST_F(HalvoUserModelTest, UndecipherableFileIsReportedAndKeptAsideBeforeTheNextSave) {
    const std::string damaged = "bm90IGEgdXNlciBmaWxl"; // Base64, but no whole DES block
    // The 20 Base64 characters stand for 15 bytes, and DES works on blocks of 8, so decoding
    // succeeds and deciphering is the step that fails.
    storage->entries["HeroSave"] = damaged;
    Runtime::LogCapture log;
    HeroModel model(kHero);
    EXPECT_FALSE(model.Load());
    EXPECT_EQ(model.data(), kHero);
    // AfterLoad runs although Load returned false: the text was read, and the model goes on with
    // the record it already had.
    EXPECT_EQ(model.afterLoad, 1);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), 1u);
    ASSERT_EQ(_reports.reports.size(), 1u);
    EXPECT_EQ(_reports.reports[0].methodName, "Load");
    EXPECT_EQ(_reports.reports[0].fileName, "HeroSave");
    // The copy exists as soon as Load returns. That is what allows the Save below to replace the
    // entry without losing the damaged text.
    EXPECT_EQ(storage->entries.at(kCopy), damaged);

    ASSERT_TRUE(model.Save());
    EXPECT_EQ(storage->entries.at("HeroSave"), kStoredHero);
    EXPECT_EQ(storage->entries.at(kCopy), damaged);
}

TEST_F(HalvoUserModelTest, TextThatIsNotTheRecordsJsonIsReportedAndKeptAside) {
    // This text deciphers and parses, and fails only because level holds a string where the record
    // has a number. The record must come out untouched, not half filled, and the report names the
    // field.
    const std::string stored = CryptHelper::Encrypt(R"({"level":"seven"})");
    storage->entries["HeroSave"] = stored;
    HeroModel model(kHero);
    EXPECT_FALSE(model.Load());
    EXPECT_EQ(model.data(), kHero);
    ASSERT_EQ(_reports.reports.size(), 1u);
    EXPECT_NE(_reports.reports[0].message.find("level"), std::string::npos);
    EXPECT_EQ(storage->entries.at(kCopy), stored);
}

// Replacing the entry is allowed only once its unreadable text is held elsewhere. With the copy
// failing, both Save and Reset would destroy the only one, so they leave the entry alone and
// report it.
TEST_F(HalvoUserModelTest, SaveRefusesToReplaceAnUnreadableFileItCouldNotKeepAside) {
    storage->entries["HeroSave"] = "####";
    storage->failWrite.insert(kCopy);
    HeroModel model(kHero);
    EXPECT_FALSE(model.Load());
    EXPECT_FALSE(model.Save());
    model.Reset();
    EXPECT_EQ(storage->entries.at("HeroSave"), "####");
    // One report comes from each call in order: Load, Save, Reset. The failed copy adds none of
    // its own.
    ASSERT_EQ(_reports.reports.size(), 3u);
    EXPECT_EQ(_reports.reports[1].methodName, "Save");
    EXPECT_EQ(_reports.reports[2].methodName, "Reset");

    // Save tries the copy again by itself, with no new Load. The clock has not moved, so the copy
    // gets the name that failed before.
    storage->failWrite.clear();
    ASSERT_TRUE(model.Save());
    EXPECT_EQ(storage->entries.at(kCopy), "####");
}

TEST_F(HalvoUserModelTest, TheNewestThreeUnreadableTextsAreKeptByTime) {
    // Both ends of the name are tested so that neither the live entry HeroSave nor the list entry
    // HeroSave.corrupt.list is taken for a copy.
    auto copies = [this] {
        std::map<std::string, std::string> found;
        for (const auto& [name, text] : storage->entries)
            if (name.starts_with("HeroSave.") && name.ends_with(".corrupt"))
                found[name] = text;
        return found;
    };
    const std::string names[] = {kCopy, "HeroSave.20260304050608500.corrupt", "HeroSave.20260304050610000.corrupt",
                                 "HeroSave.20260304050611500.corrupt"};
    // Each round damages the entry, loads it and saves over it, then moves the clock on by 1.5 s.
    // The copies thus fall at seconds 7, 8.5, 10 and 11.5, matching names[0] to names[3].
    for (int i = 0; i < 4; ++i) {
        storage->entries["HeroSave"] = "damaged " + std::to_string(i);
        HeroModel model;
        EXPECT_FALSE(model.Load());
        ASSERT_TRUE(model.Save());
        _clock.Advance(Runtime::TimeSpan::FromMilliseconds(1500));
        // After the third round nothing may have been dropped yet; the limit is passed only by the
        // fourth.
        if (i == 2) {
            EXPECT_EQ(copies(), (std::map<std::string, std::string>{
                                    {names[0], "damaged 0"}, {names[1], "damaged 1"}, {names[2], "damaged 2"}}));
        }
    }
    EXPECT_EQ(copies(), (std::map<std::string, std::string>{
                            {names[1], "damaged 1"}, {names[2], "damaged 2"}, {names[3], "damaged 3"}}))
        << "the fourth copy drops the oldest";
    // The names come back oldest first, and the dropped copy has left the list as well as the
    // storage.
    EXPECT_EQ(HalvoUserIOHelper::CorruptCopyNames("HeroSave").value(),
              (std::vector<std::string>{names[1], names[2], names[3]}));
}

// The clock is not advanced between the two loads, so both copies want the same name. The second
// takes the suffix -2 and does not overwrite the first.
TEST_F(HalvoUserModelTest, CopiesWithinOneMillisecondKeepTheirOwnNames) {
    for (const char* text : {"first", "second"}) {
        storage->entries["HeroSave"] = text;
        EXPECT_FALSE(HeroModel().Load());
    }
    EXPECT_EQ(storage->entries.at(kCopy), "first");
    EXPECT_EQ(storage->entries.at("HeroSave.20260304050607000-2.corrupt"), "second");
}

TEST_F(HalvoUserModelTest, CopyThatCannotBeListedIsNotKeptAndTheSaveRefuses) {
    // This first copy gets listed normally, so the failure further down can be seen to leave
    // earlier copies alone.
    storage->entries["HeroSave"] = "older";
    EXPECT_FALSE(HeroModel().Load());
    _clock.Advance(Runtime::TimeSpan::FromSeconds(1));

    storage->entries["HeroSave"] = "####";
    // Writing the copy itself would succeed here; only the list of copies can't be written. A copy
    // missing from the list counts as not kept, so it is gone again and the entry stays blocked.
    storage->failWrite.insert("HeroSave.corrupt.list");
    HeroModel model(kHero);
    EXPECT_FALSE(model.Load());
    EXPECT_FALSE(model.Save());
    EXPECT_EQ(storage->entries.at("HeroSave"), "####");
    EXPECT_FALSE(storage->entries.contains("HeroSave.20260304050608000.corrupt"))
        << "an unlisted copy would stay forever";
    EXPECT_EQ(storage->entries.at(kCopy), "older");

    // With the list writable again, Save makes the copy first and then replaces the entry. The
    // name carries second 8 because the clock went on by one second after the older copy.
    storage->failWrite.clear();
    ASSERT_TRUE(model.Save());
    EXPECT_EQ(storage->entries.at("HeroSave.20260304050608000.corrupt"), "####");
    EXPECT_EQ(storage->entries.at("HeroSave"), kStoredHero);
}

TEST_F(HalvoUserModelTest, StorageFailuresAreReportedNeverThrown) {
    storage->failWrite.insert("HeroSave");
    storage->failRead.insert("HeroSave");
    storage->entries["HeroSave"] = kStoredHero.data();
    HeroModel model(kHero);
    // Save comes before Load on purpose: after a Load that could not read, Save would be refused
    // without reaching the failing write and without a report.
    EXPECT_FALSE(model.Save());
    EXPECT_FALSE(model.Load());
    EXPECT_EQ(model.afterLoad, 0);
    ASSERT_EQ(_reports.reports.size(), 2u);
    EXPECT_EQ(_reports.reports[0].methodName, "Save");
    EXPECT_EQ(_reports.reports[1].methodName, "Load");
}

TEST_F(HalvoUserModelTest, AFileThatCannotBeReadIsReadAgainAndNeverSavedOverUntilItReads) {
    constexpr int attempts = HalvoUserModel<HeroSave>::ReadAttempts;
    storage->entries["HeroSave"] = kStoredHero.data();

    // Fewer failures than attempts: the file loads as if nothing happened.
    storage->failReadsLeft["HeroSave"] = attempts - 1;
    HeroModel model;
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(model.data(), kHero);
    EXPECT_FALSE(model.unreadable());
    EXPECT_TRUE(_reports.reports.empty());

    // Every attempt fails: one report, and the model leaves the file alone while it plays on.
    storage->failRead.insert("HeroSave");
    // Clearing the counter drops the reads of the model above, so it shows what this one Load
    // costs.
    storage->reads = 0;
    // This record differs from the stored one, so a save that slipped through would show in the
    // entry.
    HeroModel unread(HeroSave{"Ilya", 9, {}, false});
    EXPECT_FALSE(unread.Load());
    EXPECT_EQ(storage->reads, attempts);
    EXPECT_TRUE(unread.unreadable());
    EXPECT_EQ(unread.afterLoad, 0);
    EXPECT_EQ(unread.data().name, "Ilya") << "the record keeps what the caller gave it";
    EXPECT_FALSE(unread.Save());
    EXPECT_EQ(unread.beforeSave, 0) << "a save that can't happen is not stamped nor reported as one";
    unread.Reset();
    // The whole map is compared, so an added copy or list entry would fail this too. Nothing is
    // set aside because no text was ever read.
    EXPECT_EQ(storage->entries, (std::map<std::string, std::string, std::less<>>{{"HeroSave", kStoredHero.data()}}))
        << "neither the file nor any copy of it is touched";
    ASSERT_EQ(_reports.reports.size(), 1u);
    EXPECT_EQ(_reports.reports[0].methodName, "Load");

    // A later read that succeeds loads the file and lets saves go on.
    storage->failRead.clear();
    // Only a successful Load lifts the block. It also replaces the record the caller gave with the
    // stored one, so the following Save writes back what was there.
    ASSERT_TRUE(unread.Load());
    EXPECT_FALSE(unread.unreadable());
    EXPECT_EQ(unread.data(), kHero);
    EXPECT_TRUE(unread.Save());
    EXPECT_EQ(_reports.reports.size(), 1u);
}

// Gives a file store a folder chosen by the test.
class FolderAt final : public Storage::IFolderSource {
public:
    explicit FolderAt(std::filesystem::path path) : _path(std::move(path)) {}
    Runtime::Result<std::filesystem::path, UserFileStatus> GetPath() const override { return _path; }

private:
    std::filesystem::path _path;
};

TEST_F(HalvoUserModelTest, KilledSaveOnFileStorageLeavesTheOldFileLoadable) {
    const std::filesystem::path folder = root.path() / "files";
    auto source = std::make_shared<FolderAt>(folder);
    Storage::HalvoStorage::ExchangeDefaultStorage(std::make_shared<Storage::FileStorage>(source));
    // The first save uses the store's normal writer, so there is a whole file, and a folder for
    // the temporary one below.
    ASSERT_TRUE(HeroModel(kHero).Save());

    // The write gets as far as the temporary file; the process dies before the rename.
    Storage::HalvoStorage::ExchangeDefaultStorage(std::make_shared<Storage::FileStorage>(
        source, [](const std::filesystem::path& target, std::string_view bytes) {
            // The new bytes land beside the target under another name, and the target itself is
            // never opened.
            std::ofstream(target.parent_path() / ("." + target.filename().string() + ".tmp-0000")) << bytes;
            return Runtime::Status<>(Runtime::Failure::Failed, "cannot replace " + target.string() + ": killed");
        }));
    HeroModel changed(HeroSave{"Ilya", 9, {}, false});
    EXPECT_FALSE(changed.Save());
    ASSERT_EQ(_reports.reports.size(), 1u);
    EXPECT_EQ(_reports.reports[0].methodName, "Save");

    // A new store with the normal writer stands for the next start. It must load the old record
    // and take no notice of the leftover temporary file.
    Storage::HalvoStorage::ExchangeDefaultStorage(std::make_shared<Storage::FileStorage>(source));
    HeroModel reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.data(), kHero);
}

TEST_F(HalvoUserModelTest, SaveAsyncStoresTheRecordAsItWasAndReportsAFailureOnceTheWriteEnds) {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    // A store that writes before returning: the task is done at once.
    HeroModel model(kHero);
    const Engine::Task<bool> saved = model.SaveAsync();
    // The record changes right after the call. The entry must still hold level 3, so the text has
    // to be made before SaveAsync returns and not when the write runs.
    model.data().level = 4;
    ASSERT_TRUE(saved.IsCompleted());
    EXPECT_TRUE(saved.GetResult());
    EXPECT_EQ(model.beforeSave, 1);
    EXPECT_EQ(storage->entries.at("HeroSave"), kStoredHero) << "the record as it was at the call";

    // On files the write ends on a worker; its failure is reported then, as a Save's.
    Storage::HalvoStorage::ExchangeDefaultStorage(std::make_shared<Storage::FileStorage>(
        std::make_shared<FolderAt>(root.path() / "files"), [](const std::filesystem::path& target, std::string_view) {
            return Runtime::Status<>(Runtime::Failure::Failed, "cannot replace " + target.string() + ": disk full");
        }));
    // The result arrives from a worker, so the test has to drain until the task is done before it
    // reads the result or the reports.
    const Engine::Task<bool> failed = model.SaveAsync();
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return failed.IsCompleted(); }, Halvo::Testing::ForWorker(100)));
    EXPECT_FALSE(failed.GetResult());
    ASSERT_EQ(_reports.reports.size(), 1u);
    EXPECT_EQ(_reports.reports[0].methodName, "Save");
    EXPECT_EQ(_reports.reports[0].fileName, "HeroSave");
    EXPECT_NE(_reports.reports[0].message.find("disk full"), std::string::npos);

    // An unreadable file is left alone, as by Save.
    storage->entries["HeroSave"] = kStoredHero.data();
    storage->failRead.insert("HeroSave");
    Storage::HalvoStorage::ExchangeDefaultStorage(storage);
    HeroModel unread;
    EXPECT_FALSE(unread.Load());
    const Engine::Task<bool> refused = unread.SaveAsync();
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.GetResult());
    EXPECT_EQ(unread.beforeSave, 0);
}

TEST_F(HalvoUserModelTest, ResetDataCopiesAndResetRemovesTheFile) {
    HeroModel model;
    HeroSave value = kHero;
    model.ResetData(value);
    // Changing the caller's value after ResetData must not reach the model, which would happen if
    // it kept a reference.
    value.scores.push_back(9);
    EXPECT_EQ(model.data(), kHero);

    ASSERT_TRUE(model.Save());
    // Reset does two things: the record goes back to its defaults and the entry is removed.
    // ResetData only swaps the record.
    model.Reset();
    EXPECT_EQ(model.data(), HeroSave{});
    EXPECT_FALSE(storage->entries.contains("HeroSave"));
    model.Apply();
    EXPECT_EQ(model.applied, 1);
}

// The separator is line feed then carriage return, the reverse of the usual pair, and the text
// must keep it. An empty stack trace still gets its label.
TEST(HalvoUserModelExceptionArgsTest, FormatMessageJoinsTheFieldsWithLineFeedCarriageReturn) {
    HalvoUserModelExceptionArgs args("Save", "SaveLoadData", std::make_exception_ptr(std::runtime_error("disk full")));
    EXPECT_EQ(args.FormatMessage(),
              "methodName: Save\n\rfileName: SaveLoadData\n\rexception: disk full\n\rstackTrace: ");
    int calls = 0;
    Runtime::ScopedSubscription subscription = HalvoUserModelExceptionsHandler::exception.SubscribeScoped(
        [&](const HalvoUserModelExceptionArgs& e) { calls += e.fileName() == "SaveLoadData"; });
    HalvoUserModelExceptionsHandler::ReportException(args);
    // Ending the subscription between two equal reports shows that only the first is counted, so
    // calls stays at 1.
    subscription.Reset();
    HalvoUserModelExceptionsHandler::ReportException(args);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Halvo::Users
