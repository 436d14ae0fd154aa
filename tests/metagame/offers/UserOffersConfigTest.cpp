/*
 * Runs the config of user offer records against an in-memory storage that the fixture swaps in for
 * the process-wide default. The write counter shows which calls save by themselves and which leave
 * that to their caller, and a second config loaded from the same storage shows what reached the
 * file. Time comes from the fixture's scenario, so expiry times can be checked to the hour. The
 * shipped asset is tested apart from this, through the engine's resources and without the fixture.
 */
#include "metagame/offers/UserOffersConfig.h"

#include "metagame/offers/Registration.h"

#include "tests/common/BuildPaths.h"
#include "tests/common/Scenario.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

#include "platform/runtime/TimeZone.h"
#include "services/users/HalvoStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Halvo::Users::UserFileStatus;
using Metagame::Offers::UserOffer;
using Metagame::Offers::UserOffersConfig;
using Runtime::DateTime;
using Runtime::DateTimeKind;
using Runtime::TimeSpan;

// The user files in memory, counting the writes.
class CountingStorage final : public Halvo::Users::Storage::IStorage {
public:
    // The transparent comparator lets find and contains take a string_view without building a
    // string first.
    std::map<std::string, std::string, std::less<>> files;
    // Goes up with each Write, even when the value is the same, so a needless save shows as well
    // as a missing one.
    int writes = 0;

    Runtime::Result<bool, UserFileStatus> Exists(std::string_view file) override { return files.contains(file); }
    Runtime::Status<UserFileStatus> Delete(std::string_view file) override {
        // Erases through the iterator, since the map's erase takes no string_view key before
        // C++23. Deleting a file that isn't there is still a success.
        if (const auto found = files.find(file); found != files.end())
            files.erase(found);
        return {};
    }
    Runtime::Status<UserFileStatus> Write(std::string_view file, std::string_view value) override {
        ++writes;
        files[std::string(file)] = std::string(value);
        return {};
    }
    Runtime::Result<std::string, UserFileStatus> Read(std::string_view file) override {
        const auto found = files.find(file);
        // Reading an absent file is an error, while Exists just answers false. The config's Load
        // must still succeed without a file, as a test below expects.
        if (found == files.end())
            return {UserFileStatus::StorageFailed, "no file " + std::string(file)};
        return found->second;
    }
};

class UserOffersConfigTest : public ::testing::Test {
protected:
    // The default storage is shared by the whole process. The exchange hands back the former one,
    // and TearDown must restore it, or later tests would go on writing into this map.
    void SetUp() override { previous = Halvo::Users::Storage::HalvoStorage::ExchangeDefaultStorage(storage); }
    void TearDown() override { Halvo::Users::Storage::HalvoStorage::ExchangeDefaultStorage(previous); }

    // 09:00 UTC with a local offset of three hours, so DateTime::Now() reads 12:00. Declared
    // first, it is set up before the config is built and taken down after it.
    Halvo::Testing::Scenario scenario{{DateTime(2026, 3, 1, 9, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(3)}};
    std::shared_ptr<CountingStorage> storage = std::make_shared<CountingStorage>();
    std::shared_ptr<Halvo::Users::Storage::IStorage> previous;
    UserOffersConfig config;
};

TEST_F(UserOffersConfigTest, TheRecordsLiveInTheUserFileUserOffers) {
    EXPECT_EQ(config.fileName(), "UserOffers");
    config.Add("Offer_A", DateTime::Now());
    ASSERT_TRUE(config.Save());
    EXPECT_TRUE(storage->files.contains("UserOffers"));
}

TEST_F(UserOffersConfigTest, WithoutARecordEverythingCountsAsBoughtAndPurchaseSavesNothing) {
    // An id without a record answers true, so the answer alone does not prove a purchase. Purchase
    // on such an id must neither create a record nor write the file.
    EXPECT_TRUE(config.IsPurchased("Offer_A", "Items_A"));
    config.Purchase("Offer_A");
    config.Purchase("Offer_A", "Items_A");
    EXPECT_EQ(storage->writes, 0);
    EXPECT_TRUE(config.data().userOffers.empty());
}

TEST_F(UserOffersConfigTest, APurchaseMarksTheRecordAndSavesAtOnce) {
    config.Add("Offer_A", DateTime::Now());
    config.Add("Offer_B", DateTime::Now());
    EXPECT_FALSE(config.IsPurchased("Offer_A", "Items_A"));

    config.Purchase("Offer_A", "Items_A");
    EXPECT_EQ(storage->writes, 1);
    EXPECT_TRUE(config.IsPurchased("Offer_A", "Items_A"));
    // Buying one item marks that item and leaves the rest of the offer open.
    EXPECT_FALSE(config.IsPurchased("Offer_A", "Items_B"));
    config.Purchase("Offer_B");
    EXPECT_EQ(storage->writes, 2);
    // Buying the offer without naming an item covers its items too: Items_B was not bought by
    // name.
    EXPECT_TRUE(config.IsPurchased("Offer_B", "Items_B"));

    // A fresh config has nothing in memory, so what it finds came from the two writes: one
    // purchase as an item in the list, the other as the record's own flag.
    UserOffersConfig loaded;
    ASSERT_TRUE(loaded.Load());
    ASSERT_NE(loaded["Offer_A"], nullptr);
    EXPECT_EQ(loaded["Offer_A"]->purchasedItems(), std::vector<std::string>{"Items_A"});
    EXPECT_TRUE(loaded["Offer_B"]->purchased());
}

TEST_F(UserOffersConfigTest, AddAddCategoryAndClearLeaveSavingToTheirCaller) {
    const auto first = config.Add("Offer_A", DateTime::Now());
    const auto again = config.Add("Offer_A", DateTime::Now().AddHours(1));
    config.AddCategory("Gems");
    config.AddCategory("Gems");
    config.SetShowAllOffers(true);
    EXPECT_EQ(storage->writes, 0);
    EXPECT_EQ(config["Offer_A"], first) << "the first record of an id";
    EXPECT_EQ(config["Offer_B"], nullptr);
    // Categories are appended without a check for duplicates, so code that counts them must expect
    // repeats.
    EXPECT_EQ(config.data().categories, (std::vector<std::string>{"Gems", "Gems"}));
    EXPECT_TRUE(config.HasCategory("Gems"));
    EXPECT_FALSE(config.HasCategory("Starter"));

    config.Clear();
    // Clear drops the records alone. The categories and the show-all flag stay, and nothing is
    // written.
    EXPECT_TRUE(config.data().userOffers.empty());
    EXPECT_EQ(config.data().categories.size(), 2u);
    EXPECT_TRUE(config.showAllOffers());
    EXPECT_EQ(storage->writes, 0);
    EXPECT_EQ(first->id, "Offer_A") << "a record held by a current offer outlives the list";
}

TEST_F(UserOffersConfigTest, AHeldRecordStaysTheSameWhileMoreAreAdded) {
    const auto held = config.Add("Offer_A", DateTime::Now());
    // Enough records to make a growing list move its storage. The held pointer must still reach
    // the record the config uses, in both directions: a change through it shows in the config, and
    // a purchase shows through it.
    for (int i = 0; i < 64; ++i)
        config.Add("Offer_" + std::to_string(i), DateTime::Now());
    held->isNew = false;
    EXPECT_FALSE(config["Offer_A"]->isNew);
    config.Purchase("Offer_A");
    EXPECT_TRUE(held->purchased());
}

TEST_F(UserOffersConfigTest, LoadReplacesTheRecordsOnlyWhenTheFileExists) {
    config.Add("Unsaved", DateTime::Now());
    ASSERT_TRUE(config.Load());
    EXPECT_NE(config["Unsaved"], nullptr) << "no file: the records in memory stay";

    UserOffersConfig other;
    other.Add("Saved", DateTime::Now());
    other.AddCategory("Gems");
    ASSERT_TRUE(other.Save());
    // Both configs share the storage, so this reads what the other one wrote. Load replaces the
    // list instead of merging: Unsaved is gone.
    ASSERT_TRUE(config.Load());
    EXPECT_EQ(config["Unsaved"], nullptr) << "changes never saved are lost";
    ASSERT_NE(config["Saved"], nullptr);
    EXPECT_TRUE(config["Saved"]->isNew);
    EXPECT_TRUE(config.HasCategory("Gems"));
}

TEST_F(UserOffersConfigTest, AnExpiryWrittenInOneZoneIsTheSameInstantReadInAnother) {
    const DateTime expire = DateTime::Now().AddHours(24);
    // Noon plus 24 hours is noon the next day, which is 09:00 UTC on 2 March.
    ASSERT_EQ(expire.Hour(), 12);
    config.Add("Offer_A", expire);
    ASSERT_TRUE(config.Save());

    // Local time is now five hours behind UTC, so the same instant must read as 04:00. An expiry
    // saved as bare local time would come back as 12:00 and be eight hours off.
    Runtime::TimeZone::FixedScope elsewhere(TimeSpan::FromHours(-5));
    UserOffersConfig loaded;
    ASSERT_TRUE(loaded.Load());
    const auto record = loaded["Offer_A"];
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->expire().Hour(), 4);
    EXPECT_EQ(record->expire().ToUniversalTime(), DateTime(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc));
}

TEST(UserOffersConfigAssetTest, TheShippedAssetStartsWithAnEmptyRecord) {
    Engine::TestDataRoot root;
    // Resources are shared between tests, hence the reset at both ends. The types are registered
    // before the load that needs them.
    Engine::Resources::ResetForTests();
    Metagame::Offers::RegisterTypes();
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    const auto* config = Engine::Resources::Load<Metagame::Offers::UserOffersConfig>(
        std::string(Metagame::Offers::UserOffersConfig::resourcePath));
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->data().userOffers.empty());
    EXPECT_TRUE(config->data().categories.empty());
    EXPECT_FALSE(config->showAllOffers());
    Engine::Resources::ResetForTests();
}

} // namespace
