#include "tests/game/mission/WinMission.h"

#include "data/global/IEmeraldOfferStatistics.h"

#include "data/models/ChestsModel.h"
#include "data/models/GameEventsModel.h"
#include "data/models/GameProgressModel.h"
#include "data/models/QuestsModel.h"
#include "data/models/RaidsModel.h"
#include "data/models/RequirementViewCounterModel.h"
#include "data/tables/MetagameData.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Game::Testing {
namespace {

using Metagame::CurrencyType;
using Metagame::MissionType;

// With R as the requirement, "passed" starts at R - 10 and gains 15, ending at R + 5. The window
// then shows the next level with a bar going from 0 to 5. Landing exactly on R reports a level
// change but still shows the old level, with its bar full.
TEST(GameControllerWinTest, TheExperienceBarShowsWhereTheWinEndsAgainstTheLevelsRequirement) {
    struct Case {
        const char* name;
        // The level (0: the top one), and the experience before and granted, as offsets from its requirement R.
        std::int32_t level;
        std::int32_t before;
        std::int32_t granted;
        ChangeLevelType expected;
        // The shown level: 0 the same, 1 the next one.
        std::int32_t shownStep;
    };
    // A grant of 100000 is there to overshoot more than one requirement, and the window must still
    // advance a single level. The -1 in the level column stands for the level just below the top
    // one, where passing the requirement gives ChangeToMaxLevel.
    const Case cases[] = {
        {"below", 1, -30, 10, ChangeLevelType::NoChangeLevel, 0},
        {"exactly on", 1, -10, 10, ChangeLevelType::ChangeLevel, 0},
        {"passed", 1, -10, 15, ChangeLevelType::ChangeLevel, 1},
        {"passed twice", 1, -10, 100000, ChangeLevelType::ChangeLevel, 1},
        {"passed into the top level", -1, -10, 15, ChangeLevelType::ChangeToMaxLevel, 1},
        {"top level", 0, 5, 50, ChangeLevelType::NoChangeMaxLevel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Finishing a mission changes the saved counts, so each case builds its own world rather
        // than continuing from the last one.
        WinMission win;
        GameController& controller = win.Start(MissionType::Story);
        const auto* tables = win.world.root->GetMetagameData();
        const auto top = static_cast<std::int32_t>(tables->PlayerLevels.size());
        // Level 1 needs a next level that is not yet the top one, or the "passed" case would
        // report ChangeToMaxLevel instead of ChangeLevel.
        ASSERT_GE(top, 3);
        const std::int32_t level = c.level == 0 ? top : c.level < 0 ? top - 1 : c.level;
        const std::int32_t required = tables->GetPlayerLevelData(level)->Experience();
        // The lowest starting point is R - 30, so this keeps the starting experience above zero.
        ASSERT_GT(required, 30);
        win.SetCount(CurrencyType::PlayerLevel, level);
        win.SetCount(CurrencyType::PlayerExperience, required + c.before);
        win.SetRewardInfo(c.granted);

        controller.PreMissionFinish();

        ASSERT_NE(win.world.hud->winWindow, nullptr);
        const MissionFinishedInfo& info = *win.world.hud->winWindow;
        EXPECT_EQ(win.Count(CurrencyType::PlayerLevel), level) << "the map screen raises the level";
        EXPECT_EQ(info.ChangeLevelType, c.expected);
        EXPECT_EQ(info.Level, level + c.shownStep);
        // At the top level the granted 50 is dropped: the stored experience stays as it was and
        // both ends of the bar are 0, so the checks on the next requirement below do not apply.
        if (level == top) {
            EXPECT_EQ(win.Count(CurrencyType::PlayerExperience), required + c.before) << "no experience at the top";
            EXPECT_EQ(info.ExperienceOld, 0);
            EXPECT_EQ(info.ExperienceNew, 0);
            continue;
        }
        // The stored experience is the plain sum. Nothing is subtracted for the passed
        // requirement, because the level itself has not been raised yet.
        EXPECT_EQ(win.Count(CurrencyType::PlayerExperience), required + c.before + c.granted);
        const std::int32_t shownRequirement = tables->GetPlayerLevelData(level + c.shownStep)->Experience();
        EXPECT_EQ(info.TotalExpInNewLevel, shownRequirement);
        // Turns stored experience into a position on the shown bar. When the next level is shown,
        // the old requirement is taken off first, so R - 10 becomes -10 and is clamped to 0, while
        // R + 99990 is held at the shown level's requirement if it lies beyond it.
        const auto bar = [&](std::int32_t value) {
            return std::clamp(value - (c.shownStep ? required : 0), 0, shownRequirement);
        };
        EXPECT_EQ(info.ExperienceOld, bar(required + c.before));
        EXPECT_EQ(info.ExperienceNew, bar(required + c.before + c.granted));
        EXPECT_LE(info.ExperienceOld, info.ExperienceNew);
    }
}

// The bonus is worked out from the gold picked up, not from the gold the level held: 60 * 0.25 is
// 15, and 60 * 1.01 is 60.6, which becomes 61. Without a multiplier the bonus is 0.
TEST(GameControllerWinTest, TheAdvertBonusIsTheMultiplierTimesTheGoldRoundedUpAndTakingItAddsIt) {
    struct Case {
        const char* multiplier;
        std::int32_t bonus;
    };
    // 60 gold picked up; the level held 100.
    const Case cases[] = {{nullptr, 0}, {"0.25", 15}, {"1.01", 61}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier ? c.multiplier : "no setting");
        WinMission win;
        GameController& controller = win.Start(
            MissionType::Story, [&](Data::GlobalData& root) { WinMission::SetMultiplier(root, c.multiplier); });
        auto events = Halvo::Testing::RecordingBackEnd::Install();
        win.SetRewardInfo(0, 100);
        // Read after the start and before the finish, so the later checks measure only what the
        // win and the bonus add.
        const std::int32_t gold = win.Count(CurrencyType::Gold);

        controller.PreMissionFinish();

        ASSERT_NE(win.world.hud->winWindow, nullptr);
        MissionFinishedInfo& info = *win.world.hud->winWindow;
        EXPECT_EQ(info.Gold, 60);
        // The picked up gold is paid by the finish itself; the bonus follows only when TakeBonus
        // is called.
        EXPECT_EQ(win.Count(CurrencyType::Gold), gold + 60);
        EXPECT_EQ(info.bonusCount, c.bonus);
        EXPECT_FALSE(info.ShowEmeraldOffer);
        // The callback must be set even when the bonus is 0, since the next line calls it in every
        // case.
        ASSERT_TRUE(info.TakeBonus);
        info.TakeBonus();
        EXPECT_EQ(win.Count(CurrencyType::Gold), gold + 60 + c.bonus);
        EXPECT_EQ(controller.GetPlayerStatistics().BonusGold, c.bonus);

        // Drops what was recorded up to now, so the search below can only find an event sent on
        // the way to the map screen.
        events->clear();
        controller.MissionFinishToMapScreen();
        win.world.battle.Step();
        const auto complete = std::find_if(events->begin(), events->end(),
                                           [](const auto& event) { return event.name == "mission_complete"; });
        // Stops the test when the event is absent, because the checks below dereference the
        // iterator.
        ASSERT_NE(complete, events->end());
        EXPECT_EQ(complete->Get<std::int32_t>("Gold"), 60 + c.bonus);
        EXPECT_EQ(complete->Get<std::int32_t>("BonusGold"), c.bonus);
        // The greatest possible bonus applies the same multiplier to the 100 gold the level held:
        // 25 for 0.25 and 101 for 1.01. GoldMax is therefore 125 or 201, and 100 without a
        // setting.
        const std::int32_t maxBonus = c.multiplier ? (c.bonus == 15 ? 25 : 101) : 0;
        EXPECT_EQ(complete->Get<std::int32_t>("GoldMax"), 100 + maxBonus);
    }
}

// One story win has to reach four places: the finished missions, the inventory, the currencies and
// the two statistics hubs. The window must describe the same chest and reward that were granted.
TEST(GameControllerWinTest, AStoryWinRecordsTheMissionGrantsItsChestAndCurrenciesAndFeedsTheStatistics) {
    WinMission win;
    GameController& controller = win.Start(MissionType::Story);
    const auto& chestRow = win.world.root->GetMetagameData()->Chests.front();
    // The chest and the reward are set after the start, so the test relies on the finish reading
    // them from the mission at that moment.
    win.world.mission->MissionRewardModel.ChestItemID = chestRow.ID();
    win.world.mission->MissionRewardModel.ChestCount = 2;
    win.SetRewardInfo(0, 0, Metagame::Price(Metagame::PriceCurrency(CurrencyType::Emerald, 7)));
    const std::int32_t chestsBefore = win.ItemCount(chestRow.ID());
    const std::int32_t emeralds = win.Count(CurrencyType::Emerald);
    // A value that only this test sets, used to show that both hubs receive the battle's own
    // statistics and not an empty record.
    controller.GetPlayerStatistics().UseBombCount = 3;

    controller.PreMissionFinish();

    const auto& finished = win.world.root->GetGameProgress()->StorylineFinishedMissions;
    // Calling back() on an empty list would be undefined, hence the hard stop here.
    ASSERT_FALSE(finished.empty());
    EXPECT_EQ(finished.back(), "mission_test");
    EXPECT_EQ(win.ItemCount(chestRow.ID()), chestsBefore + 2);
    EXPECT_EQ(win.Count(CurrencyType::Emerald), emeralds + 7);
    ASSERT_NE(win.world.hud->winWindow, nullptr);
    const MissionFinishedInfo& info = *win.world.hud->winWindow;
    EXPECT_EQ(info.MissionType, MissionType::Story);
    EXPECT_EQ(info.CompleteDirectionType, CompleteDirectionType::ToMap);
    EXPECT_TRUE(info.Chest);
    EXPECT_EQ(info.ChestIcon, chestRow.IconSprite());
    ASSERT_NE(info.ChestFillingInfo, nullptr);
    EXPECT_EQ(info.ChestFillingInfo->ChestName, chestRow.ID());
    EXPECT_EQ(info.EventReward, Metagame::Price(Metagame::PriceCurrency(CurrencyType::Emerald, 7)));
    EXPECT_FALSE(info.TournamentFinished);

    // Exactly one report per hub: a win sent twice would count double in quests and tournaments.
    // The size is also checked before element 0 is read.
    ASSERT_EQ(win.quests.missions.size(), 1u);
    ASSERT_EQ(win.tournament.missions.size(), 1u);
    for (const Statistics::PlayerStatistics& stats : {win.quests.missions[0], win.tournament.missions[0]}) {
        EXPECT_EQ(stats.MissionID, "mission_test");
        EXPECT_EQ(stats.LevelID, "level_test");
        EXPECT_EQ(stats.MissionType, MissionType::Story);
        EXPECT_EQ(stats.UseBombCount, 3);
    }
    // Opening the window has to be the last HUD call of the finish, after the rewards and
    // statistics it reports on.
    EXPECT_EQ(win.world.hud->calls.back(), "win window open");
}

// Without a hub handed in, the battle counts into the global data root's.
TEST(GameControllerWinTest, AWonMissionCountsForTheRootsQuestsWhenNoOtherHubIsHanded) {
    WinMission win;
    auto quest = std::make_shared<Metagame::PeriodicalQuestModel>();
    quest->QuestType = Metagame::MetagameTablesData::Quests::QuestType::KillEnemy;
    // Far above the 6 kills of this battle, so the quest stays unfinished and its count can be
    // compared directly.
    quest->CompleteCount = 100;
    // The first callback adds the quest to the root's story quests and registers it with the
    // root's statistics. The second takes the recording hub away from the controller, which leaves
    // the root's hub as the one that counts.
    GameController& controller = win.Start(
        MissionType::Story,
        [&quest](Data::GlobalData& root) {
            root.GetQuestModel()->GetStoryQuestModel()->BaseQuests.push_back(quest);
            root.GetQuestStatistics()->InitQuest(*quest);
        },
        [](GameController& created) { created.SetQuestStatistics(nullptr); });
    controller.GetPlayerStatistics().EnemyKilledCount = 6;
    controller.PreMissionFinish();
    EXPECT_EQ(quest->Count, 6);
    // The recording hub must hear nothing; otherwise the win would have gone to both hubs.
    EXPECT_TRUE(win.quests.missions.empty());
}

// The same for the root's tournament hub: the won mission's hero and kills reach its hooked counters.
TEST(GameControllerWinTest, AWonMissionCountsForTheRootsTournamentCountersWhenNoOtherHubIsHanded) {
    // Outlives the root, which keeps it hooked.
    Metagame::RequirementViewCounterModel kills("Icon_1",
                                                Metagame::MetagameTablesData::GameTournament::RequirementType::WinIlya);
    WinMission win;
    // The counter is of type WinIlya, so the mission is given the hero Ilya before the counter is
    // registered. Clearing the controller's tournament hub then sends the win to the root's.
    GameController& controller = win.Start(
        MissionType::Story,
        [&win, &kills](Data::GlobalData& root) {
            win.world.mission->HeroType = Metagame::HeroType::Ilya;
            root.GetTournamentStatistics()->RegisterCounter(Metagame::Inventory::OperationType::Register, &kills);
        },
        [](GameController& created) { created.SetTournamentStatistics(nullptr); });
    controller.GetPlayerStatistics().EnemyKilledCount = 9;
    controller.PreMissionFinish();
    EXPECT_EQ(kills.Count, 9);
    EXPECT_TRUE(win.tournament.missions.empty());
}

// The emerald offer of one story mission.
class EmeraldOfferDouble : public Statistics::IEmeraldOfferStatistics {
public:
    void SetCanWatch(bool can) override { canWatch = can; }
    bool CanWatch() const override { return canWatch; }
    // Receiving the offer uses it up, and the counter lets a test tell one receipt from none or
    // several.
    void EmeraldOfferRecived() override {
        canWatch = false;
        ++received;
    }
    CurrencyType GetCurrencyType() const override { return CurrencyType::Emerald; }
    std::int32_t GetCount() const override { return 12; }
    const std::string& GetMissionId() const override { return missionId; }
    std::string missionId = "mission_test";
    // The test below never sets this itself, so it changes only when other code calls SetCanWatch
    // or EmeraldOfferRecived.
    bool canWatch = false;
    int received = 0;
};

// The offer applies only when its mission id equals the one just won. Then the bonus is 12
// emeralds and no extra gold; for another mission it is the usual gold bonus, 60 * 1 = 60.
TEST(GameControllerWinTest, TheEmeraldOfferReplacesTheGoldBonusAfterItsStoryMission) {
    for (const bool offerMission : {true, false}) {
        SCOPED_TRACE(offerMission ? "the offer's mission" : "another mission");
        WinMission win;
        EmeraldOfferDouble offer;
        if (!offerMission)
            offer.missionId = "elsewhere";
        GameController& controller = win.Start(
            MissionType::Story, [](Data::GlobalData& root) { WinMission::SetMultiplier(root, "1"); },
            [&offer](GameController& created) { created.SetEmeraldOfferStatistics(&offer); });
        auto events = Halvo::Testing::RecordingBackEnd::Install();
        const std::int32_t gold = win.Count(CurrencyType::Gold);
        const std::int32_t emeralds = win.Count(CurrencyType::Emerald);

        controller.PreMissionFinish();
        win.world.battle.Step();

        ASSERT_NE(win.world.hud->winWindow, nullptr);
        MissionFinishedInfo& info = *win.world.hud->winWindow;
        // The event must be absent as well as present: an offer for another mission may not be
        // reported as seen.
        const bool seen = std::any_of(events->begin(), events->end(), [](const auto& event) {
            return event.name == "offer_seen" && event.template Get<std::string>("OfferID") == "BonusEmiraldChest";
        });
        EXPECT_EQ(seen, offerMission);
        EXPECT_EQ(info.ShowEmeraldOffer, offerMission);
        EXPECT_EQ(info.bonusCount, offerMission ? 12 : 60);
        // The same callback pays either bonus, so the emerald and gold counts are both checked to
        // show that exactly one of them grew.
        info.TakeBonus();
        EXPECT_EQ(win.Count(CurrencyType::Emerald), emeralds + (offerMission ? 12 : 0));
        EXPECT_EQ(win.Count(CurrencyType::Gold), gold + 60 + (offerMission ? 0 : 60));
        EXPECT_EQ(offer.received, offerMission ? 1 : 0);
    }
}

// An id without a row in the chest table must not stop the win: the window still opens, only
// without a chest, and no inventory item is created for the id.
TEST(GameControllerWinTest, AChestTheCatalogueLacksIsNeitherAddedNorShown) {
    WinMission win;
    GameController& controller = win.Start(MissionType::Story);
    win.world.mission->MissionRewardModel.ChestItemID = "no_such_chest";
    win.world.mission->MissionRewardModel.ChestCount = 1;

    controller.PreMissionFinish();

    EXPECT_EQ(win.world.root->GetInventory()->GetItem("no_such_chest"), nullptr);
    ASSERT_NE(win.world.hud->winWindow, nullptr);
    EXPECT_FALSE(win.world.hud->winWindow->Chest);
}

// A raid chest is opened at once, so its drawn contents are added and the chest count stays the
// same. Gold grows by the 60 picked up plus the 40 drawn.
TEST(GameControllerWinTest, ARaidWinAddsTheDrawnRaidChestAndRemovesTheRaidFromTheOffer) {
    WinMission win;
    GameController& controller = win.Start(MissionType::Raid);
    const std::string chestID = win.world.root->GetMetagameData()->Chests.front().ID();
    win.world.mission->MissionRewardModel.ChestItemID = chestID;
    win.world.mission->MissionRewardModel.ChestCount = 1;
    // Fixes the outcome of the draw, which makes the gold total predictable.
    win.chests.drawn = {{win.GoldItemID(), 40}};
    // This reference is read again after the win, so the finished raid has to be removed from this
    // same vector. The second entry gets a position of its own to show that the remaining raid
    // keeps it.
    auto& saved = win.world.root->GetRaids()->RaidMissions.emplace();
    saved.emplace_back("mission_test");
    saved.emplace_back("other_raid");
    saved.back().IndexPos = 2;
    const std::int32_t gold = win.Count(CurrencyType::Gold);
    const std::int32_t chests = win.ItemCount(chestID);

    controller.PreMissionFinish();

    EXPECT_EQ(win.chests.drawnFrom, std::vector<std::string>{chestID});
    EXPECT_EQ(win.Count(CurrencyType::Gold), gold + 60 + 40);
    EXPECT_EQ(win.ItemCount(chestID), chests) << "the raid chest is opened, not stored";
    ASSERT_NE(win.world.hud->winWindow, nullptr);
    const MissionFinishedInfo& info = *win.world.hud->winWindow;
    EXPECT_FALSE(info.Chest);
    ASSERT_EQ(info.RaidChestItems.inventoryItems.size(), 1u);
    EXPECT_EQ(info.RaidChestItems.inventoryItems[0].AdditionalCount, 40);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].RaidMissionID, "other_raid");
    EXPECT_EQ(saved[0].IndexPos, 2);
}

// A tournament win pays through its mode, so experience, picked up gold, emeralds, chest and
// adaptive modifiers stay untouched even though every one of those rewards is on offer.
TEST(GameControllerWinTest, ATournamentWinSettlesOnlyTheModesRewardAndLeavesTheRestAlone) {
    WinMission win;
    // The recording creator writes to the world's log, where "mode reward" shows that the mode was
    // asked to settle the reward. The 9 gold appear in the window only and are not added to the
    // count here.
    GameController& controller = win.Start(MissionType::Tournament_Mode_KillEnemy, {}, [&](GameController& created) {
        created.SetGameModeCreater(std::make_unique<RecordingModeCreater>(win.world.log));
    });
    win.world.mission->MissionTournamentModel.MissionEndless = true;
    win.world.mission->MissionTournamentModel.Reward = Metagame::Price(Metagame::PriceCurrency(CurrencyType::Gold, 9));
    win.world.mission->MissionRewardModel.ChestItemID = win.world.root->GetMetagameData()->Chests.front().ID();
    win.world.mission->MissionRewardModel.ChestCount = 1;
    win.SetRewardInfo(500, 100, Metagame::Price(Metagame::PriceCurrency(CurrencyType::Emerald, 7)));
    // Taken by value on purpose: a reference would follow later changes, and the comparison after
    // the win would always hold.
    const auto adaptive = win.world.root->GetGameProgress()->GetAdaptiveModifiersModel();
    const std::int32_t gold = win.Count(CurrencyType::Gold);
    const std::int32_t emeralds = win.Count(CurrencyType::Emerald);
    const std::int32_t experience = win.Count(CurrencyType::PlayerExperience);
    const std::int32_t chests = win.ItemCount(win.world.mission->MissionRewardModel.ChestItemID);

    controller.PreMissionFinish();

    EXPECT_EQ(win.world.log->back(), "mode reward");
    EXPECT_EQ(win.Count(CurrencyType::Gold), gold);
    EXPECT_EQ(win.Count(CurrencyType::Emerald), emeralds);
    EXPECT_EQ(win.Count(CurrencyType::PlayerExperience), experience);
    EXPECT_EQ(win.ItemCount(win.world.mission->MissionRewardModel.ChestItemID), chests);
    EXPECT_EQ(win.world.root->GetGameProgress()->GetAdaptiveModifiersModel(), adaptive);
    ASSERT_NE(win.world.hud->winWindow, nullptr);
    const MissionFinishedInfo& info = *win.world.hud->winWindow;
    EXPECT_TRUE(info.TournamentFinished);
    EXPECT_TRUE(info.MissionEndless);
    EXPECT_EQ(info.TournamentReward, Metagame::Price(Metagame::PriceCurrency(CurrencyType::Gold, 9)));
    EXPECT_EQ(info.CompleteDirectionType, CompleteDirectionType::ToTournament);
    EXPECT_EQ(info.Gold, 0);
    EXPECT_FALSE(info.Chest);
    EXPECT_EQ(win.quests.missions.size(), 1u) << "the statistics still hear of the win";
}

// The win of a PupZemli mission is added to the mission list in BigRacingEventModel, after the ids
// already there. Without a current event the win must not create one, but the window still leads
// back to the events.
TEST(GameControllerWinTest, AnEventWinIsRecordedInTheCurrentEventAndLeadsBackToTheEvents) {
    for (const bool hasEvent : {true, false}) {
        SCOPED_TRACE(hasEvent ? "current event" : "no current event");
        WinMission win;
        GameController& controller = win.Start(MissionType::PupZemli);
        Metagame::GameEventsModel& saved = *win.world.root->GetGameEventsModel();
        if (hasEvent)
            saved.BigRacingEventModel.emplace().CompleteMissionIDs = {"earlier"};

        controller.PreMissionFinish();

        ASSERT_NE(win.world.hud->winWindow, nullptr);
        EXPECT_EQ(win.world.hud->winWindow->CompleteDirectionType, CompleteDirectionType::ToEvent);
        if (hasEvent)
            EXPECT_EQ(saved.BigRacingEventModel->CompleteMissionIDs,
                      (std::vector<std::string>{"earlier", "mission_test"}));
        else
            EXPECT_FALSE(saved.BigRacingEventModel.has_value());
    }
}

// The order of the slots matters. In the fourth case the chest unlocked an hour ago comes before
// the one with two hours left, and the badge reports ready. In the last case the one with two
// hours left comes first, and neither flag is raised, even with a chest in the stash.
TEST(GameControllerWinTest, TheChestBadgeSaysWhetherAChestIsReadyAndWhetherOneCouldBeStartedOrOpened) {
    struct Case {
        const char* name;
        // Each slot: its chest (empty: none) and its unlock time in hours from now (0: waiting to be started).
        std::vector<std::pair<std::string, int>> slots;
        bool chestInStash;
        bool ready;
        bool couldAct;
    };
    const Case cases[] = {
        {"no slots and no chest", {}, false, false, false},
        {"a chest in the stash", {}, true, false, true},
        {"a waiting chest", {{"", 0}, {"chest", 0}}, false, false, true},
        {"unlocked before now", {{"chest", 0}, {"chest", -1}, {"chest", 2}}, false, true, true},
        {"still unlocking", {{"", -1}, {"chest", 2}, {"chest", -1}}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinMission win;
        // Collects every raise, so comparing it with a list of one pair also checks that the
        // refresh raises the event exactly once.
        std::vector<std::pair<bool, bool>> raised;
        GameController& controller = win.Start(MissionType::Story, {}, [&](GameController& created) {
            created._refreshChestInfoEvent.AddListener([&raised](bool a, bool b) { raised.emplace_back(a, b); });
        });
        // Removes whatever chests the starting inventory holds, so that chestInStash alone decides
        // whether there is one.
        win.EmptyChestStash();
        if (c.chestInStash)
            win.world.root->GetInventory()->AddItem(win.world.root->GetMetagameData()->Chests.front().ID(), 1,
                                                    Reason::InitWhithZeroAmount);
        // Unlock times are absolute ticks: -1 becomes one hour ago and 2 becomes two hours ahead.
        // Whole hours leave plenty of room for the time that passes before the refresh reads the
        // clock. An entry of 0 is stored as 0, not as now.
        const std::int64_t now = Halvo::Core::TimeUtils::GameDateTime::Now().Ticks();
        auto& slots = win.world.root->GetChests()->Chests.emplace();
        for (const auto& [id, hours] : c.slots)
            slots.push_back({0, id, hours == 0 ? 0 : now + hours * Runtime::TimeSpan::TicksPerHour});

        controller.RefreshChests();

        EXPECT_EQ(raised, (std::vector<std::pair<bool, bool>>{{c.ready, c.couldAct}}));
    }
}

// Each case loses a mission of the given type and compares the modifier for that mission's
// difficulty before and after. For the types that do not adapt the float must be exactly equal,
// since nothing should have been written.
TEST(GameControllerWinTest, AdaptiveDifficultyMovesForStoryRaidAndTheThreeAdaptingEventsOnly) {
    struct Case {
        MissionType type;
        bool adapts;
    };
    const Case cases[] = {
        {MissionType::Story, true},
        {MissionType::LookingForYouth, false},
        {MissionType::BogatyrTournament, false},
        {MissionType::StaelGoldGamumu, false},
        {MissionType::LittleFancyKnyaz, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.type));
        WinMission win;
        GameController& controller = win.Start(c.type);
        const auto* tables = win.world.root->GetMetagameData();
        ASSERT_FALSE(tables->StorylineMissions.empty());
        ASSERT_FALSE(tables->AdaptiveDifficultyModifiersData.empty());
        const auto& mission = tables->StorylineMissions.front();
        // The mission takes the id of a real storyline row, so that the change is made for a known
        // difficulty and the test can read the modifier of that same difficulty.
        win.world.mission->MissionID = mission.ID();
        // Held by reference so that the reads after the call see the changed model; the earlier
        // value is copied into a float of its own.
        auto& adaptive = win.world.root->GetGameProgress()->GetAdaptiveModifiersModel();
        const float before = adaptive.GetModifier(mission.Difficulty());

        // A loss after many potions makes the next missions easier, unless the type does not adapt.
        controller.ChangeAdaptiveModifier(false, 1000);

        if (c.adapts)
            EXPECT_NE(adaptive.GetModifier(mission.Difficulty()), before);
        else
            EXPECT_EQ(adaptive.GetModifier(mission.Difficulty()), before);
    }
}

} // namespace
} // namespace Game::Testing
