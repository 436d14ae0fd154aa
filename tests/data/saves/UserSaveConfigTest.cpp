/*
 * Checks how UserSaveConfig writes the state to the user's storage and reads it back, with the
 * analytics events and failure reports that go with it. A test hands a state over with ResetData,
 * calls Save, and compares the store's data, the raw stored text and the recorded events. Events
 * are collected with Drain, which also empties the record, so each call shows what happened since
 * the one before.
 */
#include "tests/data/saves/SavesTestSupport.h"

#include "data/saves/SaveLoad.h"
#include "data/saves/UserSaveConfig.h"
#include "services/users/HalvoStorage.h"
#include "services/users/HalvoUserIOHelper.h"
#include "services/users/HalvoUserModelExceptionsHandler.h"

#include "platform/runtime/TimeZone.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Data::Testing {
namespace {

using Metagame::MetagameTablesData::InventoryItems::InventoryItem;

class UserSaveConfigTest : public ::testing::Test {
protected:
    std::vector<Reported> Drain() {
        // Events are looked at after a tick, so those delivered during it are included.
        world.Tick();
        std::vector<Reported> events = std::move(*received);
        // A moved-from vector has unspecified contents, so it is cleared before the back end adds
        // to it again.
        received->clear();
        return events;
    }
    static SaveLoadData PlayerWith(std::vector<InventoryItem> entries) {
        SaveLoadData state;
        for (InventoryItem& entry : entries) {
            state.GetInventory()->Items().push_back(std::make_shared<InventoryItem>(std::move(entry)));
        }
        return state;
    }
    // The raw text under the key, without going through UserSaveConfig. value() needs something to
    // be stored there.
    std::string Stored() const {
        return Halvo::Users::Storage::HalvoStorage::defaultStorage()->Read("SaveLoadData").value();
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot root;
    // Fixes the local offset at three hours for the whole test, so save times don't depend on the
    // machine's zone.
    Runtime::TimeZone::FixedScope zone{Runtime::TimeSpan::FromHours(3)};
    std::shared_ptr<std::vector<Reported>> received = RecordingBackEnd::Install();
};

TEST_F(UserSaveConfigTest, SaveWritesAStampedCopyWithoutEmptyEntries) {
    const SaveLoadData current = PlayerWith({InventoryItem("gold", 10), InventoryItem("potion", 0)});
    UserSaveConfig store;
    store.ResetData(current);
    ASSERT_TRUE(store.Save());

    // Save drops the potion with count 0 and sets the time in the store's own copy. The state
    // passed to ResetData keeps both entries and its zero time.
    EXPECT_EQ(store.data().GetInventory()->Items().size(), 1u);
    EXPECT_EQ(current.GetInventory()->Items().size(), 2u);
    EXPECT_EQ(current.saveTime().Ticks(), 0);
    const std::int64_t stamped = store.data().saveTime().Ticks();
    EXPECT_NE(stamped, 0);
    const std::vector<Reported> saved = Drain();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "save_game");
    EXPECT_EQ(saved[0].Get<std::string>("ItemType"), "SaveValid");
    EXPECT_EQ(saved[0].Get<std::int32_t>("ItemCount"), 1);
    EXPECT_EQ(saved[0].Get<std::string>("PlayTime"), std::to_string(stamped));

    // A second store starts without the data, so what it returns after Load has come from storage.
    UserSaveConfig reloaded;
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.data().saveTime(), store.data().saveTime());
    EXPECT_EQ(reloaded.data().GetInventory()->Find("gold")->Count(), 10);
    const std::vector<Reported> loaded = Drain();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].name, "load_game");
    EXPECT_EQ(loaded[0].Get<std::string>("PlayTime"), std::to_string(stamped));
    EXPECT_FALSE(loaded[0].parameters.contains("ItemType"));
}

// A stored state that can't be read is reported and kept aside before the fresh state that replaces it is written.
TEST_F(UserSaveConfigTest, UnreadableStateIsKeptAsideBeforeAnythingIsSaved) {
    ASSERT_TRUE(Halvo::Users::Storage::HalvoStorage::defaultStorage()->Write("SaveLoadData", "not a cipher text"));
    std::vector<std::string> failures;
    // Declared after failures, which its handler refers to, so it unsubscribes before that vector
    // is destroyed.
    Runtime::ScopedSubscription subscription = Halvo::Users::HalvoUserModelExceptionsHandler::exception.SubscribeScoped(
        [&](const Halvo::Users::HalvoUserModelExceptionArgs& e) {
            failures.push_back(e.methodName());
            // Runs while the failure is being reported, and so checks the stored text at that
            // moment, not after Load has returned.
            EXPECT_EQ(Stored(), "not a cipher text") << "reported after the file was replaced";
        });

    UserSaveConfig store;
    EXPECT_FALSE(store.Load());
    ASSERT_EQ(failures, std::vector<std::string>{"Load"});
    // No written state: start-up goes on with the legacy files, then with a new state.
    EXPECT_EQ(store.data().saveTime().Ticks(), 0);
    SaveLoad holder;
    // No legacy file was written in this test, so this gives a new state.
    holder.Load("savedGames.gd", "savedGames_backup.gd");
    SaveLoadData& fresh = *holder.GetSaveLoadData();
    fresh.GetInventory()->Items().push_back(std::make_shared<InventoryItem>("gold", 2000));
    store.ResetData(fresh);
    ASSERT_TRUE(store.Save());

    const auto kept = Halvo::Users::HalvoUserIOHelper::CorruptCopyNames("SaveLoadData");
    ASSERT_TRUE(kept.Ok());
    ASSERT_EQ(kept.value().size(), 1u);
    // The name of a kept copy is itself a storage key, so the original text can be read back with
    // it after Save has replaced the main entry.
    EXPECT_EQ(Halvo::Users::Storage::HalvoStorage::defaultStorage()->Read(kept.value()[0]).value(),
              "not a cipher text");
    EXPECT_NE(Stored(), "not a cipher text");
}

} // namespace
} // namespace Data::Testing
