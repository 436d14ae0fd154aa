/*
 * Plays one tournament week on the packed game and then restarts it, checking the model, the
 * inventory and the controller against each other. The fixture boots to the map and waits for the
 * tournament controller, and the other helpers read through the pointers that FindTournament()
 * stores. The test moves the scenario's clock, lets the bots overtake the player, takes the weekly
 * reward through the callback delivered to the UI, saves and boots again. The order matters: each
 * stage starts from the week, rating and places the one before it left.
 */
#include "tests/app/GameBoot.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/TutorialStepType.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "data/views/GameTournamentRewardInfo.h"
#include "metagame/root/MetagameController.h"
#include "metagame/tournament/GameTournamentController.h"
#include "platform/engine/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

using Metagame::Tournament::GameTournamentController;
using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

// The packed game on the map for a player past the tournament's unlock (the ninth story mission). The clocks start
// on Thursday 2026-01-01 at 12:00; the week began on Monday 2025-12-29.
class TournamentBootTest : public AppTesting::GameBoot {
protected:
    void OpenMap() {
        // A fatal assertion only returns from the function it stands in, so each nested call is
        // wrapped to keep a failed boot from running on into code that uses null pointers.
        ASSERT_NO_FATAL_FAILURE(BootToMapAfter({"01_001_Mission", "01_002_Mission", "01_003_Mission",
                                                "01_004_Mission", "01_005_Mission", "01_006_Mission",
                                                "01_007_Mission", "01_008_Mission", "01_009_Mission"}));
        ASSERT_NO_FATAL_FAILURE(FindTournament());
    }
    void FindTournament() {
        // The controller can exist before its tournament slot is filled, so the condition looks up
        // the root anew on each try and holds only once both are there. It also leaves `root` set
        // for the lines below.
        ASSERT_TRUE(PlayUntil([this] {
            root = Engine::Object::FindObjectOfType<Metagame::MetagameController>();
            return root && root->controllerSlots().tournament.get();
        })) << Errors();
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
        tournament = dynamic_cast<GameTournamentController*>(root->controllerSlots().tournament.get());
        ASSERT_NE(tournament, nullptr);
    }
    // Goes through `data` on each call, so after a restart it reads the new run's model as soon as
    // FindTournament() has run.
    Metagame::GameTournamentModel& Model() const { return *data->GetGameTournamentModel(); }
    std::int32_t Rating() const {
        return data->GetInventory()->GetCarrencyCount(Metagame::CurrencyType::TournamentRating, -1);
    }
    // Adds through the inventory instead of writing a number into the model, so that the counter
    // read by RatingCounter() follows; the last check of the test depends on that.
    void AddRating(std::int32_t count) {
        data->GetInventory()->AddItem(data->GetInventory()->GetItemByCurrencyType(
                                          Metagame::CurrencyType::TournamentRating),
                                      count, Reason::TakeTournamentReward);
    }
    // The counts of every catalogue item the player holds.
    std::map<std::string, std::int32_t> Held() const {
        std::map<std::string, std::int32_t> counts;
        // Items without an inventory entry get no key, so a reader of the map has to take a
        // missing id as zero.
        for (const auto& item : data->GetMetagameData()->GameItemsTable)
            if (const auto* entry = data->GetInventory()->GetItem(item.ID()))
                counts[item.ID()] = entry->Count();
        return counts;
    }
    // The count of the icon unlocked by tournament rating; -1 without its counter.
    std::int32_t RatingCounter() const {
        if (Model().RequirementViewCounters)
            for (const auto& counter : *Model().RequirementViewCounters)
                if (counter && counter->ID == "Icon_26")
                    return counter->Count;
        return -1;
    }
    // Asks the controller for its lines on each call, so the place belongs to the present rating.
    // A missing player line throws, which gtest reports as a failure of the test.
    const Metagame::GamerRatingInfo& PlayerLine() {
        for (const auto& line : tournament->GetGamerRatingInfos())
            if (line.IsPlayer)
                return line;
        throw std::logic_error("no player line");
    }

    Data::GlobalData* data = nullptr;
    Metagame::MetagameController* root = nullptr;
    GameTournamentController* tournament = nullptr;
};

TEST_F(TournamentBootTest, TheFirstWeekRunsItsBotsEndsWithTheChestAndSurvivesARestart) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // Read from the tables, so the checks follow the setting when it is rebalanced.
    const std::int32_t baseRating =
        data->GetMetagameData()->GetSettingIntParametr("GameTournamentBaseRating", -1);
    EXPECT_EQ(Model().WeekIndex, 1);
    EXPECT_EQ(Model().LastWeeklyGeneratedTicks, Runtime::DateTime(2025, 12, 29).Ticks());
    ASSERT_FALSE(Model().Bots.empty());
    EXPECT_EQ(Rating(), baseRating);
    EXPECT_FALSE(Model().GeneratedMissions.empty());

    // The player passes every bot, then two days on the bots' curves pass the player again.
    std::map<std::size_t, std::int32_t> before;
    std::int32_t best = 0;
    for (const auto& line : tournament->GetGamerRatingInfos())
        if (!line.IsPlayer) {
            // Keyed by the bot's model index and not by its position in the list, since positions
            // shift when ratings change.
            before[static_cast<std::size_t>(line.BotModelIndex)] = line.Rating;
            best = std::max(best, line.Rating);
        }
    // Lands the player exactly five above the best bot: with a base of 100 and a best bot at 120
    // it adds 25, giving 125.
    AddRating(best + 5 - baseRating);
    tournament->GetGamerRatingInfos();
    // Places count from zero, so 0 is the lead.
    EXPECT_EQ(PlayerLine().Place, 0);
    // Thursday 12:00 becomes Saturday 12:00, still inside the first week, so the ratings move
    // without the week ending.
    scenario.Advance(Runtime::TimeSpan::FromDays(2));
    scenario.Tick();
    for (const auto& line : tournament->GetGamerRatingInfos())
        if (!line.IsPlayer) {
            EXPECT_GT(line.Rating, before[static_cast<std::size_t>(line.BotModelIndex)]) << line.Name;
        }
    EXPECT_GT(PlayerLine().Place, 0);
    // The bots have pushed the player down, yet LastPlace still holds the lead seen earlier; the
    // line and the saved model must agree on it.
    EXPECT_EQ(PlayerLine().LastPlace, 0);
    EXPECT_EQ(Model().TournamentPlayerModel.LastPlace, 0);

    // Monday: the week timer offers the reward to a player who did the tournament's tutorial.
    data->GetGameProgress()->TutorialStepsCompleted.push_back(Metagame::TutorialStepType::Step_Tournament_6);
    auto* ui = Engine::Object::FindObjectOfType<UI::Metagame::MetaGameUIController>();
    ASSERT_NE(ui, nullptr);
    std::shared_ptr<Metagame::GameTournamentRewardInfo> reward;
    // Registered before the clock passes the week's end, so the offer can't arrive unheard. The
    // callback writes to the local `reward`, which therefore has to outlive the registration.
    auto listening = ui->RegisterEntityRefresherScoped(
        Metagame::EntityType::GameTournamentRewardInfo, [&reward](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
            reward = std::dynamic_pointer_cast<Metagame::GameTournamentRewardInfo>(info);
        });
    // Saturday 12:00 plus 36 hours is Monday 00:00; the extra hour puts the clock clearly past the
    // boundary.
    scenario.Advance(Runtime::TimeSpan::FromHours(36 + 1));
    ASSERT_TRUE(PlayUntil([&reward] { return reward && reward->NeedTakeReward; })) << Errors();
    const std::int32_t place = Model().TournamentPlayerModel.Place;
    ASSERT_GE(place, 0);
    ASSERT_TRUE(reward->TakeReward);
    // Taken right before the reward is claimed, so that a difference found afterwards comes from
    // the claim.
    const std::map<std::string, std::int32_t> held = Held();
    reward->TakeReward();
    EXPECT_EQ(Model().WeekIndex, 2);
    EXPECT_EQ(Model().LastWeeklyGeneratedTicks, Runtime::DateTime(2026, 1, 5).Ticks());
    EXPECT_EQ(Rating(), baseRating);
    bool gained = false;
    // The rating is left out because it goes back to the base with the new week and is no prize.
    // An id absent before counts as zero, so going from absent to 1 is a gain and from 3 to 3 is
    // not.
    for (const auto& [id, count] : Held())
        gained = gained || (id != "Currency_TournamentRating" && count > (held.contains(id) ? held.at(id) : 0));
    EXPECT_TRUE(gained) << "the chest of place " << place << " is in the inventory";
    listening.Reset();

    // A restart keeps the week, its bots and the places.
    const Metagame::GameTournamentModel kept = Model();
    data->SaveGame();
    // `data`, `root` and `tournament` still come from the run before, so FindTournament() has to
    // replace them before Model() is read again.
    NewRun();
    ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
    ASSERT_NO_FATAL_FAILURE(FindTournament());
    EXPECT_EQ(Model().WeekIndex, 2);
    EXPECT_EQ(Model().LastWeeklyGeneratedTicks, kept.LastWeeklyGeneratedTicks);
    EXPECT_EQ(Model().Bots, kept.Bots);
    EXPECT_EQ(Model().TournamentPlayerModel, kept.TournamentPlayerModel);
    EXPECT_EQ(Model().GeneratedMissions, kept.GeneratedMissions);

    // The profile's unlock counters come back with their counts and count each event once.
    ASSERT_TRUE(kept.RequirementViewCounters);
    EXPECT_EQ(Model().RequirementViewCounters, kept.RequirementViewCounters);
    const std::int32_t counted = RatingCounter();
    EXPECT_GT(counted, 0) << "the rating won in the first week was counted";
    // Tells a single hook from a double one: from 40, one subscription gives 47, while two would
    // give 54.
    AddRating(7);
    EXPECT_EQ(RatingCounter(), counted + 7) << "hooked once after the restart";
}

} // namespace
