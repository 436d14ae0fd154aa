/*
 * Checks the dump, a single encrypted text that carries a user's stored files to support or to
 * another device. CreateDump copies each configured file as stored and adds the key it was
 * encrypted with; the whole is then encrypted under a separate dump key. Applying a dump goes the
 * other way: entries are deciphered with the key named inside, encrypted again under the local key
 * and written, provided the file is in the configured set. The tests work on an in-memory storage
 * whose entries they fill and inspect directly. Clearing progress and loading all models are
 * covered as well.
 */
#include "services/users/DumpModel.h"
#include "services/users/HalvoEncoding.h"
#include "services/users/HalvoUserModel.h"
#include "services/users/UserFilesConfig.h"

#include "UsersTestSupport.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeZone.h"

#include <gtest/gtest.h>

namespace Halvo::Users {
namespace {

using Testing::HeroSave;
using Testing::UsersTest;

const HeroSave kHero{"Dobrynya", 5, {4}, true};

class DumpTest : public UsersTest {
protected:
    void SetUp() override {
        UsersTest::SetUp();
        // This list decides both which files a dump contains, in this order, and which names are
        // accepted when one is applied.
        config.files = {"HeroSave", "UserSettings", "UserOffers"};
    }

    UserFilesConfig config;
};

TEST_F(DumpTest, DumpCarriesEveryConfiguredFileAsStoredInOrder) {
    ASSERT_TRUE(HalvoUserModel<HeroSave>(kHero).Save());
    storage->entries["UserOffers"] = CryptHelper::Encrypt(R"({"a":1})");
    Runtime::Result<DumpModel, UserFileStatus> dump = config.CreateDump();
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump.value().key, "k3v9m2qa");
    ASSERT_EQ(dump.value().files.size(), 3u);
    EXPECT_EQ(dump.value().files[0].key, "HeroSave");
    // The value is the stored cipher text itself; creating a dump does not decipher the files.
    EXPECT_EQ(dump.value().files[0].value, storage->entries.at("HeroSave"));
    EXPECT_EQ(dump.value().files[1].key, "UserSettings");
    EXPECT_EQ(dump.value().files[1].value, "") << "a missing file travels as the empty text";
    EXPECT_EQ(dump.value().files[2].key, "UserOffers");
}

TEST_F(DumpTest, EncryptedDumpRoundTripsItsJsonShape) {
    // The last two lists are filled on purpose: the JSON below must show them as empty arrays, so
    // their contents do not travel.
    DumpModel dump{"k3v9m2qa", {{"HeroSave", "abc"}, {"UserOffers", ""}}, {{"old", "pref"}}, {{"bin", "x"}}};
    const std::string text = dump.ToEncryptedString();
    EXPECT_EQ(CryptHelper::Decrypt(text, CryptHelper::dumpBytesKey()),
              R"({"key":"k3v9m2qa","files":[{"key":"HeroSave","value":"abc"},{"key":"UserOffers","value":""}],)"
              R"("prefs":[],"binaryFiles":[]})");
    Runtime::Result<DumpModel, UserFileStatus> read = DumpModel::FromEncryptedString(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value().key, dump.key);
    ASSERT_EQ(read.value().files.size(), 2u);
    EXPECT_EQ(read.value().files[0].key, "HeroSave");
    EXPECT_EQ(read.value().files[0].value, "abc");
    EXPECT_EQ(read.value().files[1].key, "UserOffers");
}

TEST_F(DumpTest, UnreadableDumpTextsGiveTheEmptyDump) {
    // An empty text counts as a valid empty dump and logs nothing. The last text deciphers
    // correctly but holds a JSON array where an object is needed, so it fails one step later than
    // the second.
    struct Case {
        std::string text;
        bool ok;
        std::size_t exceptions;
    } cases[] = {
        {"", true, 0},
        {"not base64!", false, 1},
        {CryptHelper::Encrypt("[1,2]", CryptHelper::dumpBytesKey()), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Runtime::LogCapture log;
        Runtime::Result<DumpModel, UserFileStatus> read = DumpModel::FromEncryptedString(c.text);
        EXPECT_EQ(read.Ok(), c.ok);
        // partial() can be read after a failure too, and must not show a half-filled dump.
        EXPECT_TRUE(read.partial().key.empty());
        EXPECT_TRUE(read.partial().files.empty());
        EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), c.exceptions);
    }
}

TEST_F(DumpTest, IndexerFindsTheFirstEntryOfAName) {
    // A occurs twice, and the lookup returns the first, with value 1. Names are case-sensitive,
    // and an unknown one gives a null pointer.
    DumpModel dump{"k", {{"A", "1"}, {"B", "2"}, {"A", "3"}}, {}, {}};
    ASSERT_NE(dump["A"], nullptr);
    EXPECT_EQ(dump["A"]->value, "1");
    EXPECT_EQ(dump["a"], nullptr);
}

TEST_F(DumpTest, DecodeFromDumpUsesTheKeyTheDumpNames) {
    HalvoUserModel<HeroSave> model(HeroSave{"local", 1, {}, false});
    // Differs from the key currently configured, so decoding can succeed only by taking the key
    // from the dump.
    const std::string otherKey = "zz99yy88";
    DumpModel dump{otherKey,
                   {{"HeroSave", CryptHelper::Encrypt(Runtime::ToJson(kHero), Runtime::Ascii::GetBytes(otherKey))},
                    {"Empty", ""}},
                   {},
                   {}};
    Runtime::Result<std::optional<HeroSave>, UserFileStatus> decoded = model.DecodeFromDump(dump);
    ASSERT_TRUE(decoded);
    ASSERT_TRUE(decoded.value().has_value());
    EXPECT_EQ(*decoded.value(), kHero);
    EXPECT_EQ(model.data().name, "local") << "the model's own record is not touched";

    // A name absent from the dump gives no record, whereas an entry with empty text, checked next,
    // gives a default one. Callers can tell the two apart.
    EXPECT_FALSE(HalvoUserModel<HeroSave>(HeroSave{}, "Absent").DecodeFromDump(dump).value().has_value());
    Runtime::Result<std::optional<HeroSave>, UserFileStatus> empty =
        HalvoUserModel<HeroSave>(HeroSave{}, "Empty").DecodeFromDump(dump);
    ASSERT_TRUE(empty.value().has_value());
    EXPECT_EQ(*empty.value(), HeroSave{});
}

TEST_F(DumpTest, AppliedDumpIsReencipheredUnderTheCurrentKeyAndRoundTrips) {
    ASSERT_TRUE(HalvoUserModel<HeroSave>(kHero).Save());
    // Only HeroSave was saved, so the dump holds empty texts for UserSettings and UserOffers.
    // These overwrite the other device's files further down.
    const std::string dumpText = config.GetDataAsEncryptedJson().value();

    // Another device, with another user-file key and files of its own, takes the dump.
    storage->entries.clear();
    storage->entries["UserOffers"] = "its offers";
    storage->entries["Unrelated"] = "left alone";
    CryptKeysConfig other;
    other.userFileKey = "zz99yy88";
    // Has to come after the dump text was made, so that the dump names the old key while this
    // device encrypts with the new one.
    ASSERT_TRUE(CryptHelper::Configure(other));
    ASSERT_TRUE(config.SetDataByEncryptedJson(dumpText));

    // The stored text equals a fresh encryption under the new key, so the old cipher text was not
    // simply copied over.
    EXPECT_EQ(storage->entries.at("HeroSave"), CryptHelper::Encrypt(Runtime::ToJson(kHero)));
    HalvoUserModel<HeroSave> model;
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(model.data(), kHero);
    EXPECT_EQ(storage->entries.at("UserSettings"), "") << "an empty entry is stored as the empty text";
    // The local offers are gone: a configured file that is empty in the dump replaces what the
    // device had.
    EXPECT_EQ(storage->entries.at("UserOffers"), "");
    EXPECT_EQ(storage->entries.at("Unrelated"), "left alone");
}

TEST_F(DumpTest, CraftedEntriesOutsideTheSetAreRefusedAndLogged) {
    const std::string good = CryptHelper::Encrypt(Runtime::ToJson(kHero));
    storage->entries["UserOffers"] = "keep me";
    // Four of the five entries must be refused: two names with a path, one name outside the
    // configured set, and one listed file whose text is not Base64. The good entry comes last,
    // which shows that the earlier refusals do not end the loop.
    DumpModel crafted{"k3v9m2qa",
                      {{"../x", good}, {"sub/HeroSave", good}, {"Unlisted", good}, {"UserOffers", "####"},
                       {"HeroSave", good}},
                      {},
                      {}};
    Runtime::LogCapture log;
    Runtime::Status<UserFileStatus> applied = config.SetDataByEncryptedJson(crafted.ToEncryptedString());
    // The status is a failure although one entry was applied, so a failed status does not mean
    // that the storage is unchanged.
    EXPECT_FALSE(applied);
    EXPECT_NE(applied.message().find("../x"), std::string::npos);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains("Unlisted"));
    EXPECT_FALSE(storage->entries.contains("../x"));
    EXPECT_FALSE(storage->entries.contains("sub/HeroSave"));
    EXPECT_FALSE(storage->entries.contains("Unlisted"));
    EXPECT_EQ(storage->entries.at("UserOffers"), "keep me") << "an undecipherable entry leaves the local file";
    EXPECT_EQ(storage->entries.at("HeroSave"), good) << "good entries are still written";
}

TEST_F(DumpTest, AttachmentIsNamedFromTheLocalTimeAndHoldsTheDumpBytes) {
    Runtime::TimeZone::FixedScope zone(Runtime::TimeSpan::FromHours(3));
    // With the zone fixed at three hours ahead, 06:05:03 UTC becomes 09-05-03 in the file name.
    Runtime::SystemClock::Fixed clock(Runtime::DateTime(2025, 2, 1, 6, 5, 3, Runtime::DateTimeKind::Utc));
    Runtime::Result<DumpFileAttachment, UserFileStatus> attachment = config.CreateDumpAttachment();
    ASSERT_TRUE(attachment);
    EXPECT_EQ(attachment.value().dumpName, "2025.02.01.09-05-03.dump");
    Runtime::Result<DumpModel, UserFileStatus> read =
        DumpModel::FromEncryptedString(HalvoEncoding::BytesToString(attachment.value().dumpFile));
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value().files.size(), 3u);
}

TEST_F(DumpTest, UnreadableFileMakesTheDumpStatusFail) {
    storage->entries["UserSettings"] = "settings";
    // The entry exists but reading it fails, unlike a missing file, which leaves the status
    // successful.
    storage->failRead.insert("UserSettings");
    Runtime::Result<DumpModel, UserFileStatus> dump = config.CreateDump();
    EXPECT_FALSE(dump);
    EXPECT_EQ(dump.partial().files.size(), 3u) << "the dump keeps every entry, the unreadable one empty";
}

TEST_F(DumpTest, ClearProgressKeepsSettingsAndPurchasesAndLeaveRewardsAlsoRewards) {
    config.files = {"SaveLoadData", "UserSettings", "Purchases", "Rewards"};
    config.settingsFiles = {"UserSettings"};
    config.purchaseFiles = {"Purchases"};
    config.rewardFiles = {"Rewards"};
    struct Case {
        const char* name;
        // A pointer to member lets both cleanup methods run through the same loop.
        Runtime::Status<UserFileStatus> (UserFilesConfig::*clear)() const;
        std::vector<std::string> left;
    } cases[] = {
        {"ClearProgress", &UserFilesConfig::ClearProgress, {"Purchases", "UserSettings"}},
        {"LeaveRewards", &UserFilesConfig::LeaveRewards, {"Purchases", "Rewards", "UserSettings"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rounds delete files, so every entry is written again before each one.
        for (const std::string& file : config.files) storage->entries[file] = "text";
        ASSERT_TRUE((config.*c.clear)());
        // Names are collected in the storage's iteration order and compared as a list, which is
        // why the expected names are sorted alphabetically.
        std::vector<std::string> left;
        for (const auto& [name, text] : storage->entries) left.push_back(name);
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(DumpTest, LoadFilesLoadsEveryLiveModelInOrder) {
    auto first = std::make_shared<HalvoUserModel<HeroSave>>();
    auto second = std::make_shared<HalvoUserModel<HeroSave>>(HeroSave{}, "Second");
    storage->entries["HeroSave"] = CryptHelper::Encrypt(R"({"level":2})");
    storage->entries["Second"] = CryptHelper::Encrypt(R"({"level":3})");
    {
        // The test's only pointer to this model ends with the block, while first and second stay
        // owned outside. Loading has to cope with that entry and still reach the model after it.
        auto gone = std::make_shared<HalvoUserModel<HeroSave>>();
        config.configs = {first, gone, second};
    }
    config.LoadFiles();
    EXPECT_EQ(first->data().level, 2);
    EXPECT_EQ(second->data().level, 3);
}

} // namespace
} // namespace Halvo::Users
