/*
 * Raises inventory changes, mission results, tournament finishes and adverts, and checks how far
 * the counter of each requirement type moves. The fixture stocks a sample inventory, builds the
 * statistics hub over it and registers one counter per type. A table pairs each event with the
 * full map of counts it should leave, and the same table runs after a single registration and
 * after repeated ones. Counts are cleared between cases, but the inventory carries over. The
 * remaining tests cover refresh callbacks, the shared advert action, null or early unregistration
 * and the two raw callback channels.
 */
#include "data/statistics/TournamentStatistics.h"

#include "data/models/IncrementCounterInfo.h"
#include "data/models/RequirementViewCounterModel.h"
#include "data/statistics/MissionCounterInfo.h"
#include "data/statistics/TournamentEventRewardPlaceInfo.h"
#include "data/statistics/TournamentFinishInfo.h"
#include "services/ads/HalvoAds.h"
#include "tests/common/SampleTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::GameTournament {
namespace {

using Game::Statistics::PlayerStatistics;
using Inventory::OperationType;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;
using RequirementType = MetagameTablesData::GameTournament::RequirementType;
using Counts = std::map<RequirementType, std::int32_t>;

// None is taken as the highest value, and the count includes it, so None gets a counter too and a
// stray increment on it would show up in the compared map.
constexpr int RequirementTypeCount = static_cast<int>(RequirementType::None) + 1;

// One counter of every requirement type, hooked on a hub over a sample inventory holding the items the events
// change.
class TournamentCountingTest : public ::testing::Test {
public:
    // The order matters: the stock is added before the hub exists, so those 20 pieces of each item
    // can't reach a counter, and registration comes last because it needs both the hub and the
    // counters.
    void SetUp() override {
        sample.Start();
        // Twenty of each leaves enough for the cases that remove items, which take at most 6 gold,
        // 4 emeralds and 1 chest.
        for (const char* id : {"Currency_Gold", "Currency_Emerald", "Currency_TournamentRating", "Building_Mine",
                               "Building_Ferma", "Chest_Common", "Ilya_Armor_1", "Research_Gold", "Helper_Wolf"}) {
            sample.inventory.AddItem(id, 20, Reason::TakeOnStart);
        }
        // Counters are pushed in the numeric order of their types, so a counter's index equals its
        // type's value. Counter() depends on this.
        for (int type = 0; type < RequirementTypeCount; ++type) {
            counters.push_back(std::make_unique<RequirementViewCounterModel>("view_" + std::to_string(type),
                                                                             static_cast<RequirementType>(type)));
        }
        statistics = std::make_unique<TournamentStatistics>(sample.inventory, *sample.tables);
        RegisterAll(OperationType::Register);
    }

    // Hands out raw pointers while the vector keeps ownership. Repeating a call with the same
    // operation is intended, as the test of a second construction does.
    void RegisterAll(OperationType operationType) {
        for (const auto& counter : counters) {
            statistics->RegisterCounter(operationType, counter.get());
        }
    }

    // The counters that moved, by type.
    Counts Counted() const {
        // Zero counts are left out, so comparing this map with the expected one checks two things
        // at once: the listed types moved by the right amount, and no other type moved.
        Counts counted;
        for (const auto& counter : counters) {
            if (counter->Count != 0) {
                counted[counter->RequirementType] = counter->Count;
            }
        }
        return counted;
    }

    // Writes the field directly, which leaves the registrations in place and runs no
    // RefreshAction.
    void ResetCounts() {
        for (const auto& counter : counters) {
            counter->Count = 0;
        }
    }

    // The bounds-checked at() throws for a type above None instead of reading past the vector.
    RequirementViewCounterModel& Counter(RequirementType type) { return *counters.at(static_cast<int>(type)); }

    // Each case of the table from zero counts.
    void ExpectEachCaseCounted();

    // Members are destroyed in reverse order, so the hub goes first, while the counters and the
    // inventory it was given still exist. Keep this order when adding members.
    TablesTest::SampleInventory sample;
    // Boxed: the hooks hold each counter's address.
    std::vector<std::unique_ptr<RequirementViewCounterModel>> counters;
    // Held by pointer so that it can be built after the sample has started and a test can destroy
    // it early to see its hooks go.
    std::unique_ptr<TournamentStatistics> statistics;
};

using Event = std::function<void(Inventory::Inventory&, TournamentStatistics&)>;

// Captures by value, since the event runs long after this call returns. Only the pointer of id is
// copied, so pass a string literal or something that lives as long as the event.
Event Add(const char* id, std::int32_t amount, Reason reason) {
    return [=](Inventory::Inventory& inventory, TournamentStatistics&) { inventory.AddItem(id, amount, reason); };
}

// The amount is given as a positive number and the spending counters grow by it: removing 4
// emeralds expects SpentGems at 4, not -4.
Event Remove(const char* id, std::int32_t amount, Reason reason) {
    return [=](Inventory::Inventory& inventory, TournamentStatistics&) { inventory.RemoveItem(id, amount, reason); };
}

// Kills are the amount that the hero and level counters grow by, whereas Win grows by one.
// Alesha's tournament win with 4 kills therefore expects WinAlex 4, KillEnemy 4 and Win 1.
Event Won(MissionType type, HeroType hero, const char* levelID, std::int32_t kills) {
    return [=](Inventory::Inventory&, TournamentStatistics& statistics) {
        PlayerStatistics mission;
        mission.MissionType = type;
        mission.HeroType = hero;
        mission.MissionID = "mission_1";
        mission.LevelID = levelID;
        mission.EnemyKilledCount = kills;
        // Set for each win although no case expects a separate entry for it, so a counter wrongly
        // fed from it would appear as an extra key.
        mission.UseBombCount = 2;
        statistics.IncrementMissionCounter(mission);
    };
}

// Raised on the finish channel, as the tournament and the event controllers do.
template <class Info, class... Args> Event Finish(Args... args) {
    // The arguments are copied into the closure and a fresh Info is built on each run, so one
    // event can be raised repeatedly.
    return [=](Inventory::Inventory&, TournamentStatistics& statistics) {
        statistics.IncrementTournamentCounter(Info(args...));
    };
}

// Uses neither parameter: the advert reaches the counters through a static action, so a hub that
// is alive and hooked there counts it.
Event AdvertWatched() {
    return [](Inventory::Inventory&, TournamentStatistics&) { Halvo::Ads::HalvoAds::ShowedRewardedVideoAction.Raise(); };
}

// An empty expected map is a real expectation, namely that the event moves no counter at all.
struct CountingCase {
    const char* name;
    Event event;
    Counts expected;
};

// Places are zero-based and a better place also satisfies the lower ones. Place 0 expects all five
// entries, place 1 drops FirstPlace, place 2 drops SecondPlace as well, places 3 to 9 leave only
// MiddleCategory, and place 10 leaves nothing.
const Counts AllPlaces = {{RequirementType::FirstPlace, 1},
                          {RequirementType::SecondPlace, 1},
                          {RequirementType::ThirdPlace, 1},
                          {RequirementType::LeaderCategory, 1},
                          {RequirementType::MiddleCategory, 1}};

// Takes the map by value, so the shared AllPlaces constant stays intact. Erasing a type that isn't
// present does nothing.
Counts Without(Counts counts, std::initializer_list<RequirementType> types) {
    for (const RequirementType type : types) {
        counts.erase(type);
    }
    return counts;
}

std::vector<CountingCase> CountingCases() {
    using enum MetagameTablesData::GameTournament::RequirementType;
    // Many cases come in pairs that differ only in item, reason or range, one counting and one
    // not. The mine with UpgradeProductionItem expects 1 while the same item with FromDebugPanel
    // expects nothing. Keep both halves when a rule changes.
    return {
        {"a story win with Ilya", Won(MissionType::Story, HeroType::Ilya, "Level_01", 12), {{WinIlya, 12}}},
        {"a story win with Dobrynya", Won(MissionType::Story, HeroType::Dobrynya, "Level_01", 3), {{WinDobrynya, 3}}},
        {"a tournament win with Alesha",
         Won(MissionType::Tournament_Mode_KillEnemy, HeroType::Alesha, "Level_01", 4),
         {{WinAlex, 4}, {Win, 1}, {KillEnemy, 4}}},
        {"the first tournament mode won",
         Won(MissionType::Tournament_Mode_Racing, HeroType::Unknown, "Level_01", 2),
         {{Win, 1}, {KillEnemy, 2}}},
        {"the last tournament mode won",
         Won(MissionType::Tournament_Mode_UseHelper, HeroType::Unknown, "Level_01", 2),
         {{Win, 1}, {KillEnemy, 2}}},
        {"an event tournament won", Won(MissionType::BogatyrTournament, HeroType::Unknown, "Level_01", 2), {}},
        {"the event after the tournament modes won",
         Won(MissionType::StaelGoldGamumu, HeroType::Unknown, "Level_01", 2),
         {}},
        {"a forest level won", Won(MissionType::Raid, HeroType::Unknown, "Forest_03", 5), {{KillForestEnemy, 5}}},
        {"a desert level won", Won(MissionType::Story, HeroType::Unknown, "Level_Desert_2", 6), {{KillDesertEnemy, 6}}},
        {"a sea-bottom level won",
         Won(MissionType::Story, HeroType::Alesha, "Seabottom_01", 7),
         {{WinAlex, 7}, {KillUnderwaterEnemy, 7}}},
        {"the mine upgraded", Add("Building_Mine", 1, Reason::UpgradeProductionItem), {{UpgradeMine, 1}}},
        {"the mine from the debug panel", Add("Building_Mine", 1, Reason::FromDebugPanel), {}},
        {"the farm upgraded", Add("Building_Ferma", 2, Reason::UpgradeProductionItem), {{UpgradeFerma, 2}}},
        {"equipment upgraded", Add("Ilya_Armor_1", 1, Reason::UpgradeEquipmentItem), {{UpgradeEquip, 1}}},
        {"equipment from a chest", Add("Ilya_Armor_1", 1, Reason::OpenChestItems), {}},
        {"a research", Add("Research_Gold", 1, Reason::Researched), {{Research, 1}}},
        {"rating won", Add("Currency_TournamentRating", 30, Reason::EarnInMission), {{Rating, 30}}},
        {"emeralds bought", Add("Currency_Emerald", 7, Reason::BuyIAPInStore), {{BuyGems, 7}}},
        {"emeralds from a chest", Add("Currency_Emerald", 3, Reason::OpenChestItems), {{BuyGems, 3}}},
        {"emeralds spent", Remove("Currency_Emerald", 4, Reason::BuyChestInStore), {{SpentGems, 4}}},
        {"gold spent", Remove("Currency_Gold", 6, Reason::UpgradeEquipmentItem), {{SpentGold, 6}}},
        {"gold won", Add("Currency_Gold", 6, Reason::EarnInMission), {}},
        {"a chest opened", Remove("Chest_Common", 1, Reason::OpenChestItems), {{OpenChest, 1}}},
        {"a chest taken", Add("Chest_Common", 1, Reason::EarnInMission), {}},
        {"a helper unlocked",
         [](Inventory::Inventory& inventory, TournamentStatistics&) {
             // The wolf already has an amount from SetUp, so this case shows that the unlock
             // itself counts one, independently of amounts added.
             inventory.Unlock("Helper_Wolf", Reason::UnlockItemOperation);
         },
         {{PlayerHelperCount, 1}}},
        {"a week finished first", Finish<TournamentFinishInfo>(0), AllPlaces},
        {"a week finished second", Finish<TournamentFinishInfo>(1), Without(AllPlaces, {FirstPlace})},
        {"a week finished third", Finish<TournamentFinishInfo>(2), Without(AllPlaces, {FirstPlace, SecondPlace})},
        {"a week finished fourth", Finish<TournamentFinishInfo>(3), {{MiddleCategory, 1}}},
        {"a week finished tenth", Finish<TournamentFinishInfo>(9), {{MiddleCategory, 1}}},
        {"a week finished eleventh", Finish<TournamentFinishInfo>(10), {}},
        {"a week finished without a place", Finish<TournamentFinishInfo>(-1), {}},
        {"an event track's place", Finish<TournamentEventRewardPlaceInfo>(4), {{RewardEventPlace, 4}}},
        {"an inventory info on the finish channel",
         Finish<IncrementCounterInfo>(MetagameTablesData::ItemType::CurrencyEmerald, 5, Reason::BuyIAPInStore),
         {}},
        {"a won mission's info on the finish channel", Finish<MissionCounterInfo>(PlayerStatistics()), {}},
        {"a rewarded advert watched", AdvertWatched(), {{WatchAds, 1}}},
    };
}

// Cases run in sequence on one inventory, so expectations must describe the change an event makes
// and not the resulting stock. A mismatch is not fatal, and the remaining cases still run.
void TournamentCountingTest::ExpectEachCaseCounted() {
    for (const CountingCase& c : CountingCases()) {
        // Adds the case's name to a failure message, as the check below has the same source
        // position for all cases.
        SCOPED_TRACE(c.name);
        ResetCounts();
        c.event(sample.inventory, *statistics);
        EXPECT_EQ(Counted(), c.expected);
    }
}

TEST_F(TournamentCountingTest, EachEventCountsForTheRequirementTypesItFeeds) {
    ExpectEachCaseCounted();
}

// A later tournament controller registers the same saved counters again, after the last one asked to unregister
// them: they keep counting, once each.
TEST_F(TournamentCountingTest, ASecondConstructionDoublesNothing) {
    // With SetUp's call this makes Register, Unregister, Register, Register. Hooks that piled up
    // would show as multiples: Ilya's win with 12 kills would give 24 instead of 12.
    RegisterAll(OperationType::Unregister);
    RegisterAll(OperationType::Register);
    RegisterAll(OperationType::Register);
    ExpectEachCaseCounted();
}

TEST_F(TournamentCountingTest, EveryChangePushesTheCounter) {
    std::vector<std::int32_t> pushed;
    // Records the count at the moment of the callback. Both counters get a copy of this lambda
    // that refers to the same vector, so the order across counters is kept too.
    const auto push = [&pushed](RequirementViewCounterModel& counter) { pushed.push_back(counter.Count); };
    RequirementViewCounterModel& gems = Counter(RequirementType::BuyGems);
    RequirementViewCounterModel& track = Counter(RequirementType::RewardEventPlace);
    gems.RefreshAction = push;
    track.RefreshAction = push;
    // A starting value above the place to come tells setting from adding: 4 replaces 9, where
    // adding would give 13. The direct write itself pushes nothing, so the recorded list begins
    // with 5.
    track.Count = 9;

    sample.inventory.AddItem("Currency_Emerald", 5, Reason::BuyIAPInStore);
    sample.inventory.AddItem("Currency_Emerald", 2, Reason::AddByAdvertisement);
    statistics->IncrementTournamentCounter(TournamentEventRewardPlaceInfo(4));
    EXPECT_EQ(gems.Count, 7);
    EXPECT_EQ(track.Count, 4) << "set, also below what it stood at";
    EXPECT_EQ(pushed, (std::vector<std::int32_t>{5, 7, 4}));
}

// One facade callback for the hub, however many advert counters; it goes with the hub.
TEST_F(TournamentCountingTest, EveryAdvertCounterCountsEachAdvertOnce) {
    auto& adverts = Halvo::Ads::HalvoAds::ShowedRewardedVideoAction;
    // The action is static and may hold other callbacks, so the checks compare against this
    // baseline instead of a fixed number.
    const std::size_t hooked = adverts.Count();
    RequirementViewCounterModel second("view_ads_2", RequirementType::WatchAds);
    statistics->RegisterCounter(OperationType::Register, &second);
    EXPECT_EQ(adverts.Count(), hooked);

    adverts.Raise();
    adverts.Raise();
    EXPECT_EQ(Counter(RequirementType::WatchAds).Count, 2);
    EXPECT_EQ(second.Count, 2);

    // Destroying the hub must take exactly its one callback away. The raise that follows then
    // leaves the counter at 2.
    statistics.reset();
    EXPECT_EQ(adverts.Count(), hooked - 1);
    adverts.Raise();
    EXPECT_EQ(second.Count, 2);
}

TEST(TournamentStatistics, ACounterAskedToUnregisterFirstIsHookedByItsRegister) {
    TablesTest::SampleInventory sample;
    sample.Start();
    TournamentStatistics statistics(sample.inventory, *sample.tables);
    RequirementViewCounterModel research("view_research", RequirementType::Research);
    // Unregistering a counter that was never registered must leave its action empty, or the
    // Register that follows could take it for one already hooked.
    statistics.RegisterCounter(OperationType::Unregister, &research);
    EXPECT_FALSE(research.CounterAction);
    statistics.RegisterCounter(OperationType::Register, &research);
    sample.inventory.AddItem("Research_Gold", 1, Reason::Researched);
    EXPECT_EQ(research.Count, 1);
}

// Has no expectations of its own: it passes when none of these calls crashes or throws.
TEST(TournamentStatistics, RaisingWithoutCountersDoesNothing) {
    TablesTest::SampleInventory sample;
    sample.Start();
    TournamentStatistics statistics(sample.inventory, *sample.tables);
    statistics.RegisterCounter(OperationType::Register, nullptr);
    statistics.IncrementMissionCounter(PlayerStatistics());
    statistics.IncrementTournamentCounter(TournamentFinishInfo(0));
    statistics.IncremantCounter();
    sample.inventory.AddItem("Currency_Emerald", 1, Reason::BuyIAPInStore);
}

// The channels as the controllers use them directly: a callback per Register, removed by its Unregister.
TEST(TournamentStatistics, ChannelsRunWhatIsRegisteredUntilItIsUnregistered) {
    TablesTest::SampleInventory sample;
    sample.Start();
    TournamentStatistics statistics(sample.inventory, *sample.tables);
    int missions = 0;
    int finishes = 0;
    const auto onMission = [&missions](const BaseCounterInfo& info) {
        // The pointer form of dynamic_cast yields null for another type, so this adds 1 for a
        // mission info and 0 otherwise.
        missions += dynamic_cast<const MissionCounterInfo*>(&info) != nullptr;
    };
    const auto onFinish = [&finishes](const BaseCounterInfo&) { ++finishes; };
    // The same named object goes to Register and to Unregister, so the channel can match the one
    // with the other.
    const TournamentStatistics::CounterAction mission(onMission);
    const TournamentStatistics::CounterAction finish(onFinish);
    // Unregistering before any Register must neither fail nor cancel the registration on the next
    // line.
    statistics.RegisterIncrementMissionTournamentCounter(OperationType::Unregister, mission);
    statistics.RegisterIncrementMissionTournamentCounter(OperationType::Register, mission);
    statistics.RegisterIncrementTournamentFinishCounter(OperationType::Register, finish);

    // One raise per channel. If the mission raise also reached the finish channel, finishes would
    // be 2, because onFinish counts whatever arrives.
    statistics.IncrementMissionCounter(PlayerStatistics());
    statistics.IncrementTournamentCounter(TournamentFinishInfo(3));
    EXPECT_EQ(missions, 1);
    EXPECT_EQ(finishes, 1);

    statistics.RegisterIncrementMissionTournamentCounter(OperationType::Unregister, mission);
    statistics.RegisterIncrementTournamentFinishCounter(OperationType::Unregister, finish);
    statistics.IncrementMissionCounter(PlayerStatistics());
    statistics.IncrementTournamentCounter(TournamentFinishInfo(3));
    EXPECT_EQ(missions, 1);
    EXPECT_EQ(finishes, 1);
}

} // namespace
} // namespace Metagame::GameTournament
