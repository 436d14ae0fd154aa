/*
 * Pins down the saved state as a document: its keys and defaults, when it counts as valid, how two
 * states compare, what Init repairs and what a round trip keeps. Most checks turn the state into
 * JSON text and parse it again, so they judge what a file would hold as well as the objects in
 * memory. The JSON strings in the tests stand in for files.
 */
#include "tests/data/saves/SavesTestSupport.h"

#include "data/saves/SaveLoadData.h"
#include "services/users/HalvoUserIOHelper.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/TimeZone.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Data::Testing {
namespace {

using Metagame::MetagameTablesData::InventoryItems::InventoryItem;

// Lists the keys in the order the object yields them, so a comparison with the result covers order
// as well as presence.
std::vector<std::string> Keys(const Runtime::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

Runtime::Json Document(const SaveLoadData& state) {
    return Runtime::Json::parse(Runtime::ToJson(state));
}

TEST(SaveLoadData, NewStateHasEveryModelAndNoSaveTime) {
    const SaveLoadData state;
    const Runtime::Json json = Document(state);
    // The whole list is compared: a model added to the state, dropped from it or moved within it
    // has to be changed here too.
    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{"_gameProgressModel", "_raidsModel", "_questsModel", "_chestsModel",
                                        "_storeModel", "_inventory", "_storylineValues", "_buildingsModel",
                                        "_upgradeStatisticsModel", "_storylineStatisticsModel", "_storeStatisticsModel",
                                        "_saveInfo", "_researchModel", "_gameEventsModel", "_subscriptionsModel",
                                        "_lotteryModel", "_gameTournamentModel", "_saveTime"}));
    EXPECT_EQ(json["_saveInfo"], Runtime::Json::parse(R"({"VersionSave":1})"));
    EXPECT_EQ(json["_saveTime"], 0);
    EXPECT_EQ(json["_storeStatisticsModel"]["_payingPlayerType"], 0);
    EXPECT_TRUE(json["_inventory"]["_invItems"].empty());
    // A new state has all its models and still isn't valid, because its inventory is empty.
    EXPECT_FALSE(state.IsValid());
    EXPECT_EQ(state.saveTime().Ticks(), 0);
}

TEST(SaveLoadData, ValidWithOneEntryThatHoldsSomething) {
    struct Case {
        const char* name;
        std::vector<InventoryItem> entries;
        bool valid;
    };
    InventoryItem equipped("sword", 0);
    equipped.SetEquiped(true);
    InventoryItem removable("potion", 0);
    removable.SetRemovable(true);
    // One entry is enough if it has a count or is equipped. Being removable doesn't help: "potion"
    // with count 0 leaves the state invalid, while "sword" with count 0 makes it valid once
    // equipped.
    const std::vector<Case> cases = {
        {"no entry", {}, false},
        {"only empty entries", {InventoryItem("gold", 0), removable}, false},
        {"an equipped entry without count", {InventoryItem("gold", 0), equipped}, true},
        {"a count", {InventoryItem("gold", 5)}, true},
    };
    for (const Case& c : cases) {
        SaveLoadData state;
        for (const InventoryItem& entry : c.entries) {
            // Each entry is copied into an object of its own, so the state shares nothing with the
            // table.
            state.GetInventory()->Items().push_back(std::make_shared<InventoryItem>(entry));
        }
        EXPECT_EQ(state.IsValid(), c.valid) << c.name;
    }
}

TEST(SaveLoadData, ComparesBySaveTime) {
    Halvo::Testing::TestWorld world;
    // Fixes the local offset at three hours, so the local save time doesn't depend on the
    // machine's own zone.
    Runtime::TimeZone::FixedScope zone(Runtime::TimeSpan::FromHours(3));
    SaveLoadData never;
    SaveLoadData written;
    written.SetSaveTime();
    // A copy made through JSON with the same save time, in spite of its name. It has to compare
    // equal below, which shows that the text form keeps the time exactly.
    SaveLoadData later = Runtime::FromJson<SaveLoadData>(Runtime::ToJson(written)).value();
    // Two states that were never saved are equal, and either one sorts before a state with a save
    // time.
    EXPECT_EQ(never.CompareTo(SaveLoadData()), 0);
    EXPECT_EQ(never.CompareTo(written), -1);
    EXPECT_EQ(written.CompareTo(never), 1);
    EXPECT_EQ(written.CompareTo(later), 0);
    // A local time is stored negative, in the binary form.
    EXPECT_LT(Document(written)["_saveTime"].get<std::int64_t>(), 0);
    EXPECT_EQ(written.saveTime().Kind(), Runtime::DateTimeKind::Local);
}

TEST(SaveLoadData, InitCompletesWhatAFileLacks) {
    SaveLoadData complete;
    complete.GetGameProgress()->AddFinishedMission("m1");
    const std::string before = Runtime::ToJson(complete);
    complete.Init();
    // On a complete state Init must change nothing, which comparing the whole text shows for all
    // saved fields at once.
    EXPECT_EQ(Runtime::ToJson(complete), before);
    EXPECT_FALSE(complete.IsOldVersion());

    SaveLoadData read;
    // Two kinds of gap in one input: models that are explicitly null, and a game progress that
    // gives just one of its fields.
    ASSERT_TRUE(Runtime::FromJsonOverwrite(R"({"_raidsModel":null,"_lotteryModel":null,"_saveInfo":null,
                                               "_gameProgressModel":{"StorylineFinishedMissions":["m1","m2"]}})",
                                           read)
                    .Ok());
    EXPECT_EQ(read.GetRaids(), nullptr);
    // Until Init runs, a missing model is written back as null; the key isn't dropped.
    EXPECT_EQ(Document(read)["_raidsModel"], nullptr);
    read.Init();
    ASSERT_NE(read.GetRaids(), nullptr);
    ASSERT_NE(read.GetLotteryModel(), nullptr);
    // The repaired state is marked old although its VersionSave is 1, the same as in a new state,
    // so the flag and not the number tells the two apart.
    EXPECT_TRUE(read.IsOldVersion());
    EXPECT_EQ(read.GetSaveInfo()->VersionSave, 1);
    // Init fills in what is missing but must leave alone what was read: both missions are still
    // there.
    EXPECT_EQ(read.GetGameProgress()->StorylineFinishedMissions, (std::vector<std::string>{"m1", "m2"}));
    // The flag lives in memory only and must not reach the file.
    EXPECT_FALSE(Document(read).contains("_oldVersion"));
}

// Saved values of features this build doesn't read yet come back out as they went in.
TEST(SaveLoadData, KeepsTheSavedValuesOfOtherFeatures) {
    // The raid pool's own values, and one key it doesn't read.
    const std::string raids = R"({"NextRaidRefillTime":5,"RaidMissions":[{"RaidMissionID":"r1","HeroType":2,
        "IndexPos":4}],"State":1,"FastRaidBuff":true,"LaterKey":"kept"})";
    // The chest slots' own values, and one key they don't read.
    const std::string chests = R"({"Chests":[{"Position":0,"ItemID":"chest","UnlockedTicks":9}],"FastChestBuff":true,
        "AdsSpeedUpLevel":3,"CurrentSpeedUpCount":2,"HintSpeedUpCount":4,"SpeedUpRefreshTimeTicks":77,"LaterKey":[1]})";
    // The fields that the weekly, calendar and story models have in common, without braces, so
    // that the calendar model can append its two extra dates before closing.
    const std::string section = R"("BaseQuests":[],"HideCompletedQuests":true,"DateTime":0,"_saveTime":0)";
    const std::string quests = R"({"_dailyQuestsModel":{"BaseQuests":[{"QuestID":"d1","Count":3,"CompleteCount":5,)"
                               R"("CurrencyTaken":true,"Completed":false,"CompleteQuestParametr":"","QuestType":11}],)"
                               R"("HideCompletedQuests":false,"DateTime":0,"_saveTime":5},"_weeklyQuestsModel":{)" +
                               section + R"(},"_calendarQuestsModel":{)" + section +
                               R"(,"LastDate":0,"_lastSaveTime":0},"_storyQuestsModel":{)" + section + "}}";
    SaveLoadData state;
    ASSERT_TRUE(Runtime::FromJsonOverwrite(R"({"_raidsModel":)" + raids + R"(,"_chestsModel":)" + chests +
                                               R"(,"_questsModel":)" + quests + "}",
                                           state)
                    .Ok());
    // Reading through the typed fields shows that the values really arrived in the models; the
    // document comparison below would also pass if they were merely carried along as unread keys.
    EXPECT_EQ(state.GetRaids()->NextRaidRefillTime, 5);
    EXPECT_EQ((*state.GetRaids()->RaidMissions)[0].HeroType, Metagame::HeroType::Ilya);
    EXPECT_EQ((*state.GetRaids()->RaidMissions)[0].IndexPos, 4);
    EXPECT_EQ(state.GetRaids()->State, Metagame::RaidState::Idle);
    EXPECT_EQ((*state.GetChests()->Chests)[0].UnlockedTicks, 9);
    EXPECT_EQ(state.GetChests()->CurrentSpeedUpCount, 2);
    EXPECT_EQ(state.GetChests()->SpeedUpRefreshTimeTicks, 77);
    // Compares a clone instead of the state itself, so copying has to keep the unread keys just as
    // saving does.
    const SaveLoadData copy = Halvo::Users::HalvoUserIOHelper::Clone(state);
    const Runtime::Json json = Document(copy);
    // Both sides are parsed values, so line breaks and spacing in the literals above make no
    // difference.
    EXPECT_EQ(json["_raidsModel"], Runtime::Json::parse(raids));
    EXPECT_EQ(json["_chestsModel"], Runtime::Json::parse(chests));
    EXPECT_EQ(json["_questsModel"], Runtime::Json::parse(quests));
}

} // namespace
} // namespace Data::Testing
