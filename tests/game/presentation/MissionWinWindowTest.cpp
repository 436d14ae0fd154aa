/*
 * Checks what the mission-win window shows for the numbers and flags of a finished battle, leaving
 * adverts aside. The tests are mostly tables: a row fills the info of a fresh `WinWindowScene`,
 * opens the window and compares visibility, texts, sprites and animator flags. `RaidRows` reads
 * the loot list back from the scene graph. The info has to be complete before `Open`, which fills
 * the widgets from it; the pause test also sets the global time scale first and restores it at the
 * end.
 */
#include "tests/game/presentation/WinWindowScene.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace WinWindowTesting {
namespace {

using Game::ChangeLevelType;
using Game::CompleteDirectionType;
using Metagame::CurrencyType;
using Metagame::Price;
using Metagame::PriceCurrency;
using Metagame::MetagameTablesData::ItemType;
using Row = std::pair<std::string, std::string>; // icon name, amount

// The raid rows as shown: each row's icon and amount, the hidden template left out.
std::vector<Row> RaidRows(const WinWindowScene& scene) {
    std::vector<Row> rows;
    // Child order is kept in the result, so comparing the list also pins the order of the rows.
    Engine::Transform& content = scene.Find("Window/Raid/Content")->transform();
    for (int index = 0; index < content.childCount(); ++index) {
        Engine::SceneObject& row = content.GetChild(index)->sceneObject();
        // The row template lives among the real rows and is inactive; counting it would add a
        // bogus entry.
        if (!row.activeSelf())
            continue;
        const auto* icon = scene.driver.Find(row, "Icon")->GetComponent<Engine::UI::Image>();
        const auto* amount = scene.driver.Find(row, "Amount")->GetComponent<Engine::UI::Text>();
        rows.emplace_back(icon->sprite() ? icon->sprite()->name() : "", amount->text());
    }
    return rows;
}

TEST(MissionWinWindowTest, EachKindOfBattleFillsItsOwnGroupsAndCurrencies) {
    // Which groups the window shows.
    struct Groups {
        bool reward;
        bool bonusPanel;
        bool tournament;
        bool finiteMission;
    };
    struct Case {
        const char* name;
        Metagame::MissionType missionType;
        bool tournament;
        bool endless;
        std::int32_t gold;
        Price eventReward;
        Price tournamentReward;
        std::vector<std::pair<ItemType, std::int32_t>> raidItems;
        Groups shown;
        const char* metalSlot;   // the event slot's count, "" when hidden
        const char* emeraldSlot; // the tournament slot's count, "" when hidden
        std::vector<Row> raidRows;
    };
    constexpr auto Story = Metagame::MissionType::Story;
    constexpr auto Raid = Metagame::MissionType::Raid;
    constexpr auto Tournament = Metagame::MissionType::Tournament_Mode_Racing;
    // A default price stands for no reward: its slot is hidden, or in a raid its row is left out.
    const Price none;
    const auto metal = [](std::int32_t count) { return Price(PriceCurrency(CurrencyType::Metal, count)); };
    const auto emerald = [](std::int32_t count) { return Price(PriceCurrency(CurrencyType::Emerald, count)); };
    const std::vector<std::pair<ItemType, std::int32_t>> potions = {{ItemType::PotionItem, 3}};
    // Currencies come first, as gold, metal, emerald, and chest items follow. Amounts of zero get
    // no row, which leaves only metal in the "raid without gold" case.
    const std::vector<Row> raidRows = {{"Gold", "40"}, {"Metal", "7"}, {"Emerald", "2"}, {"Potion", "3"}};
    const std::vector<Row> metals = {{"Metal", "7"}};
    // Raids expect both currency slots hidden even with metal(7), because a raid lists its
    // currencies as rows instead. A finite tournament shows neither reward group and sets the
    // animator's `FiniteMission`; an endless one shows the tournament group.
    const std::vector<Case> cases = {
        {"story", Story, false, false, 60, metal(5), none, {}, {true, true, false, false}, "5", "", {}},
        {"raid", Raid, false, false, 40, metal(7), emerald(2), potions, {true, true, false, false}, "", "", raidRows},
        {"raid without gold", Raid, false, false, 0, metal(7), none, {}, {true, true, false, false}, "", "", metals},
        {"tournament", Tournament, true, false, 0, none, emerald(3), {}, {false, false, false, true}, "", "3", {}},
        {"endless", Tournament, true, true, 0, none, emerald(9), {}, {false, false, true, false}, "", "9", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinWindowScene scene;
        scene.info->MissionType = c.missionType;
        scene.info->TournamentFinished = c.tournament;
        scene.info->MissionEndless = c.endless;
        scene.info->Gold = c.gold;
        scene.info->EventReward = c.eventReward;
        scene.info->TournamentReward = c.tournamentReward;
        for (const auto& [type, count] : c.raidItems)
            scene.info->RaidChestItems.inventoryItems.emplace_back(Metagame::Inventory::OpenChestItemType::Item, type,
                                                                   "item", count);
        scene.Open();
        scene.scenario.Tick();

        const bool raid = c.missionType == Metagame::MissionType::Raid;
        EXPECT_EQ(scene.Shown("Window/Rewards"), c.shown.reward);
        EXPECT_EQ(scene.Shown("Window/BonusPanel"), c.shown.bonusPanel);
        EXPECT_EQ(scene.Shown("Window/TournamentRewards"), c.shown.tournament);
        EXPECT_EQ(scene.animator->GetBool("FiniteMission"), c.shown.finiteMission);
        EXPECT_EQ(scene.animator->GetBool("IsTournament"), c.tournament);
        // `Shown` has to mean the object's own state: in the tournament rows Money counts as shown
        // although its parent Rewards is hidden.
        EXPECT_EQ(scene.Shown("Window/Rewards/Money"), !raid);
        // The gold text is filled in a raid too, where its group is hidden: 40 here and 40 in the
        // row list.
        EXPECT_EQ(scene.TextOf("Window/Rewards/Money/Gold"), std::to_string(c.gold));
        EXPECT_EQ(scene.Shown("Window/Raid"), raid);
        EXPECT_EQ(scene.Shown("Window/Rewards/Metal"), *c.metalSlot != '\0');
        if (*c.metalSlot != '\0') {
            EXPECT_EQ(scene.TextOf("Window/Rewards/Metal/Count"), c.metalSlot);
        }
        EXPECT_EQ(scene.Shown("Window/Rewards/Emerald"), *c.emeraldSlot != '\0');
        if (*c.emeraldSlot != '\0') {
            EXPECT_EQ(scene.TextOf("Window/Rewards/Emerald/Count"), c.emeraldSlot);
        }
        if (raid) {
            EXPECT_EQ(RaidRows(scene), c.raidRows);
            EXPECT_FALSE(scene.Shown("Window/Raid/Content/Row")) << "the row template ends hidden";
        }
    }
}

TEST(MissionWinWindowTest, TheExperienceBarStartsAtTheOldValueAndAimsAtTheNewOne) {
    struct Case {
        ChangeLevelType change;
        std::int32_t total;
        float start;
        float end;
        bool levelUp;
    };
    // With 20 old and 50 new points of 100, both bars start at 20 / 100 = 0.2 and the new one aims
    // at 50 / 100 = 0.5. A total of 0 gives 0 for both values rather than a division by zero, and
    // at the maximum level the bars stay empty.
    const std::vector<Case> cases = {
        {ChangeLevelType::NoChangeLevel, 100, 0.2f, 0.5f, false},
        {ChangeLevelType::ChangeLevel, 100, 0.2f, 0.5f, true},
        {ChangeLevelType::ChangeToMaxLevel, 100, 0.2f, 0.5f, true},
        {ChangeLevelType::NoChangeMaxLevel, 100, 0.0f, 0.0f, false},
        {ChangeLevelType::NoChangeLevel, 0, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.change) + " of " + std::to_string(c.total));
        WinWindowScene scene;
        scene.info->ChangeLevelType = c.change;
        scene.info->Level = 7;
        scene.info->ExperienceOld = 20;
        scene.info->ExperienceNew = 50;
        scene.info->TotalExpInNewLevel = c.total;
        scene.Open();

        const bool max = c.change == ChangeLevelType::NoChangeMaxLevel;
        EXPECT_EQ(scene.TextOf("Window/Level"), "7");
        EXPECT_EQ(scene.Get<Engine::UI::Slider>("Window/OldBar")->value(), c.start);
        EXPECT_EQ(scene.Get<Engine::UI::Slider>("Window/NewBar")->value(), c.start);
        EXPECT_EQ(scene.Get<Engine::UI::Text>("Window/LevelUp")->enabled(), c.levelUp);
        EXPECT_EQ(scene.Shown("Window/MaxExp"), max);
        EXPECT_EQ(scene.Shown("Window/Exp"), !max);
        EXPECT_EQ(scene.Shown("Window/ExpTitle"), !max);
        if (!max) {
            EXPECT_EQ(scene.window->endValue(), c.end);
            EXPECT_EQ(scene.TextOf("Window/Exp"), "50 / " + std::to_string(c.total));
            // The title carries the gain, 50 - 20 = 30, not the new total.
            EXPECT_EQ(scene.Get<Engine::UI::LocalizedText>("Window/ExpTitle")->formatArguments(),
                      std::vector<std::string>{"30"});
        }
    }
}

// The game is paused while the window is up: the bar fills after three seconds of real time, over its own time.
TEST(MissionWinWindowTest, TheNewBarFillsOnRealTimeWhileTheGameIsPaused) {
    WinWindowScene scene;
    scene.info->ExperienceOld = 10;
    scene.info->ExperienceNew = 80;
    scene.info->TotalExpInNewLevel = 100;
    // Set before `Open`, so a fill that ran on scaled time would never advance and the 0.8 below
    // would not be reached.
    Engine::Time::SetTimeScale(0.0);
    scene.Open();
    auto* bar = scene.Get<Engine::UI::Slider>("Window/NewBar");

    // 29 x 0.1 s = 2.9 s, just short of the three-second delay: the bar still stands at 10 / 100 =
    // 0.1.
    scene.scenario.Tick(0.1, 29);
    EXPECT_FLOAT_EQ(bar->value(), 0.1f);
    // Up to 3.5 s in all, so the fill itself has to finish within half a second to reach 80 / 100
    // = 0.8.
    scene.scenario.Tick(0.1, 6);
    EXPECT_FLOAT_EQ(bar->value(), 0.8f);
    EXPECT_FLOAT_EQ(scene.Get<Engine::UI::Slider>("Window/OldBar")->value(), 0.1f);
    // The time scale is global; left at 0 it would carry over into whatever runs next. The checks
    // above are `EXPECT`s, so a failed one still gets here.
    Engine::Time::SetTimeScale(1.0);
}

TEST(MissionWinWindowTest, TheDirectionPicksTheExitButtonsLookAndTheTreasuryOrTownButton) {
    struct Case {
        CompleteDirectionType direction;
        const char* sprite; // "" when left as it was
        const char* label;
        bool town;
    };
    // The event direction alone changes sprite, label, size and place. The tournament direction
    // keeps the map button's look and swaps the treasury exit for the town one.
    for (const Case& c : {Case{CompleteDirectionType::ToMap, "", "Win/ToMap", false},
                          Case{CompleteDirectionType::ToEvent, "ToEvents", "Win/ToEvents", false},
                          Case{CompleteDirectionType::ToTournament, "", "Win/ToMap", true}}) {
        SCOPED_TRACE(Runtime::EnumName(c.direction));
        WinWindowScene scene;
        scene.info->CompleteDirectionType = c.direction;
        scene.Open();

        const auto* button = scene.Get<Engine::UI::Image>("Window/ToMap");
        const Engine::Transform& place = button->sceneObject().transform();
        const bool changed = *c.sprite != '\0';
        EXPECT_EQ(button->sprite() ? button->sprite()->name() : "", c.sprite);
        EXPECT_EQ(place.localScale(), changed ? Engine::Vector3(2, 2, 1) : Engine::Vector3(1, 1, 1));
        EXPECT_EQ(place.localPosition(), changed ? Engine::Vector3(5, 6, 0) : Engine::Vector3(0, 0, 0));
        EXPECT_EQ(scene.Get<Engine::UI::LocalizedText>("Window/ToMap/Label")->term(), c.label);
        EXPECT_EQ(scene.Shown("Window/Exits/ToTown"), c.town);
        EXPECT_EQ(scene.Shown("Window/Exits/ToTreasury"), !c.town);
    }
}

TEST(MissionWinWindowTest, TheSubscriptionRecommendationShowsAndIsReportedOnlyWhenAsked) {
    for (bool recommend : {false, true}) {
        SCOPED_TRACE(recommend ? "recommended" : "not recommended");
        WinWindowScene scene;
        // Looked at before `Open`, so the hidden state does not depend on the flag or on the
        // window having been filled.
        EXPECT_FALSE(scene.Shown("Window/Subscription")) << "hidden from the start";
        scene.info->ShowSubscriptionRecomendation = recommend;
        scene.Open();
        scene.scenario.Tick();
        EXPECT_EQ(scene.Shown("Window/Subscription"), recommend);
        // `Event` gives null when nothing of that name was reported, so showing and reporting are
        // tied to the same flag.
        EXPECT_EQ(scene.Event("show_subscription_recomendation") != nullptr, recommend);
    }
}

TEST(MissionWinWindowTest, TheChestSlotShowsOnlyForAWonChest) {
    for (bool chest : {false, true}) {
        SCOPED_TRACE(chest ? "chest" : "no chest");
        WinWindowScene scene;
        scene.info->Chest = chest;
        scene.Open();
        // The slot must follow the flag in both directions, and already when `Open` returns.
        EXPECT_EQ(scene.Shown("Window/Rewards/Chest"), chest);
    }
}

} // namespace
} // namespace WinWindowTesting
