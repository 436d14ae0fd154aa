/*
 * Checks the figures, the selection and the power requirement that HeroesController gives the hero
 * view. The fixture fills tables, inventory and progress and listens on the controller's two
 * events; Create then builds a controller that pushes to both while it is being constructed. Later
 * selections and steps add further HeroInfo records, and the tests mostly compare the newest one.
 * Listeners therefore have to be attached before Create.
 */
#include "metagame/heroes/HeroesController.h"

#include "metagame/heroes/HeroInfo.h"
#include "metagame/heroes/InitHeroInfo.h"

#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/MetagameData.h"
#include "platform/engine/Application.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/TestWorld.h"
#include "tests/metagame/core/CatalogueStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Metagame::Heroes {
namespace {

using MetagameTablesData::HeroData;
using MetagameTablesData::ItemType;
using MetagameTablesData::MetagameData;
using MetagameTablesData::StorylineMissionData;
using MetagameTablesData::InventoryItems::EquipmentItem;
using MetagameTablesData::InventoryItems::HeroParamType;

// Alesha's sword and armour, for the inventory's equipment sums.
Testing::CatalogueStandIn Catalogue() {
    Testing::CatalogueStandIn catalogue;
    const auto add = [&](const std::string& id, ItemType type, HeroParamType param, float value, float power) {
        auto& row = catalogue.AddRow(catalogue.Add(id, type), std::make_unique<EquipmentItem>());
        row.SetHeroParamType(param);
        row.SetParamValue(value);
        row.SetPower(power);
    };
    add("sword", ItemType::AleshaWeaponItem, HeroParamType::Damage, 10.0f, 3.5f);
    add("armor", ItemType::AleshaArmorItem, HeroParamType::Health, 50.5f, 2.0f);
    return catalogue;
}

HeroData Hero(const char* name, HeroType type, float damage, float spread, float super, float health, float power) {
    HeroData row;
    row.SetName(name);
    row.SetHeroType(type);
    row.SetBaseDamage(damage);
    row.SetPercentSpread(spread);
    row.SetSuperAttackDamage(super);
    row.SetHealPoint(health);
    row.SetPower(power);
    return row;
}

StorylineMissionData Mission(HeroType hero, std::int32_t power) {
    StorylineMissionData row;
    row.SetHero(hero);
    row.SetPowerRequirement(power);
    return row;
}

class HeroesControllerTest : public ::testing::Test {
protected:
    HeroesControllerTest() {
        Halvo::Testing::RecordingBackEnd::Install();
        // The rows stand in the order of the HeroType values, because the tests cast a row index
        // straight to HeroType. The fractions in Alesha's row are deliberate test data: 500.9 must
        // show as 500 and 40.6 as 40, which tells truncation from rounding.
        tables.Heroes = {Hero("alesha", HeroType::Alesha, 100.0f, 15.0f, 250.7f, 500.9f, 40.6f),
                         Hero("dobrynya", HeroType::Dobrynya, 33.0f, 10.0f, 80.0f, 700.0f, 55.0f),
                         Hero("ilya", HeroType::Ilya, 60.0f, 0.0f, 120.0f, 900.0f, 70.0f)};
        tables.StorylineMissions = {Mission(HeroType::Alesha, 10), Mission(HeroType::Ilya, 20),
                                    Mission(HeroType::Alesha, 30), Mission(HeroType::Dobrynya, 40)};
        // The inventory is initialised from the catalogue before a controller exists, so the sword
        // and armour can be looked up and equipped in the tests.
        inventory.Initialization(progress, catalogue, upgrades, storyline, research, nullptr);
        // Init records are kept as pointers so that their actions can be called later. The hero
        // records below are copied instead, so a later change to a shared record cannot alter the
        // history.
        initEvent.AddListener([this](const std::shared_ptr<InitHeroInfo>& info) { inits.push_back(info); });
        fillEvent.AddListener([this](const std::shared_ptr<HeroInfo>& info) { shown.push_back(*info); });
    }

    std::unique_ptr<HeroesController> Create() {
        return std::make_unique<HeroesController>(tables, inventory, progress, initEvent, fillEvent);
    }
    // The entries all carry the same name, so the requirement tests rest on how many missions are
    // finished, not on which.
    void Finish(std::size_t missions) { progress.StorylineFinishedMissions.assign(missions, "mission"); }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot root;
    MetagameData tables;
    Testing::CatalogueStandIn catalogue = Catalogue();
    Inventory::InventoryModel model;
    GameProgressModel progress;
    UpgradeStatisticsModel upgrades;
    StorylineStatisticsModel storyline;
    Laboratory::ResearchModel research;
    // Takes a reference to model in its initialiser, so model has to be declared before it.
    Inventory::Inventory inventory{model};
    UI::Metagame::InitHeroInfoEvent initEvent;
    UI::Metagame::RefreshHeroInfoEvent fillEvent;
    std::vector<std::shared_ptr<InitHeroInfo>> inits;
    std::vector<HeroInfo> shown;
};

TEST_F(HeroesControllerTest, ShowsEachHerosFiguresWithWhatItWears) {
    struct Case {
        const char* name;
        int hero;
        bool equipped;
        std::int32_t health, damage, superDamage, power;
    };
    // Fractions are dropped after summing, not item by item. Equipped health is 500.9 + 50.5 =
    // 551.4, shown as 551, where truncating first would give 550. Power is 40.6 + 3.5 + 2 = 46.1,
    // shown as 46 instead of 45. The super attack stays at 250, since the sword's damage does not
    // enter it.
    const Case cases[] = {
        // 100 + half of its 15 % spread, the rest truncated.
        {"Alesha bare", 0, false, 500, 107, 250, 40},
        // 33 + 1.65 rounds down.
        {"Dobrynya bare", 1, false, 700, 34, 80, 55},
        {"Ilya without spread", 2, false, 900, 60, 120, 70},
        // Sword +10 damage (110 + 8.25), armour +50.5 health, their powers 3.5 and 2.
        {"Alesha equipped", 0, true, 551, 118, 250, 46},
        // Alesha's items add nothing to another hero.
        {"Ilya beside Alesha's items", 2, true, 900, 60, 120, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in both directions, so a bare case is not affected by items that an earlier case put
        // on.
        inventory.GetItem("sword")->SetEquiped(c.equipped);
        inventory.GetItem("armor")->SetEquiped(c.equipped);
        auto controller = Create();
        controller->SetSelectedHero(c.hero);
        ASSERT_FALSE(shown.empty());
        const HeroInfo& info = shown.back();
        EXPECT_EQ(info.Name, tables.Heroes[static_cast<std::size_t>(c.hero)].Name());
        EXPECT_EQ(info.HeroType, static_cast<HeroType>(c.hero));
        EXPECT_EQ(info.Health, c.health);
        EXPECT_EQ(info.Damage, c.damage);
        EXPECT_EQ(info.SuperDamage, c.superDamage);
        EXPECT_EQ(info.Power, c.power);
        // A direct selection carries direction 0; a step through ChangeHero carries its own
        // direction, as the next test checks.
        EXPECT_EQ(info.TransitionDirection, 0);
        EXPECT_EQ(controller->GetSelectedHero(), c.hero);
    }
}

TEST_F(HeroesControllerTest, StepsWrapAroundAtBothEnds) {
    struct Case {
        int from, dir, to;
    };
    // Stepping by -1 from index 0 has to give 2. A plain C++ remainder would not do, because -1 %
    // 3 is -1.
    for (const Case& c : {Case{0, -1, 2}, Case{2, 1, 0}, Case{0, 1, 1}, Case{1, -1, 0}, Case{1, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.dir));
        auto controller = Create();
        controller->SetSelectedHero(c.from);
        controller->ChangeHero(c.dir);
        EXPECT_EQ(controller->GetSelectedHero(), c.to);
        EXPECT_EQ(shown.back().HeroType, static_cast<HeroType>(c.to));
        EXPECT_EQ(shown.back().TransitionDirection, c.dir);
    }
}

TEST_F(HeroesControllerTest, RequirementIsTheNextStoryMissionOfTheHero) {
    // Missions in table order: Alesha 10, Ilya 20, Alesha 30, Dobrynya 40.
    struct Case {
        std::size_t finished;
        std::int32_t alesha, dobrynya, ilya;
    };
    // The number of finished missions is the index where the search starts, and the hero's first
    // mission from there on counts. With one finished, the search begins at Ilya 20, so Alesha
    // gets 30 and not her earlier 10. With three finished, just the Dobrynya row is left. With
    // none finished the answer is 0 for all three heroes, although missions lie ahead.
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 30, 40, 20},
        {3, 0, 40, 0},
        // All finished: nothing is asked.
        {4, 0, 0, 0},
        // More finished than rows: only the last row is looked at.
        {6, 0, 40, 0},
    };
    // One controller serves all the cases while Finish changes the progress beneath it, so the
    // requirement must be worked out on each call and not kept from construction.
    auto controller = Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.finished) + " finished");
        Finish(c.finished);
        EXPECT_EQ(controller->GetRequirementPower(0), c.alesha);
        EXPECT_EQ(controller->GetRequirementPower(1), c.dobrynya);
        EXPECT_EQ(controller->GetRequirementPower(2), c.ilya);
    }
    // The same figure has to reach the view: with one mission finished, selecting Ilya puts 20
    // into the pushed record.
    Finish(1);
    controller->SetSelectedHero(2);
    EXPECT_EQ(shown.back().RequirementPower, 20);
}

TEST_F(HeroesControllerTest, HandsTheViewItsActionsOnceThenShowsTheFirstHero) {
    auto controller = Create();
    // Both records must already be there when Create returns; no call to the controller is needed
    // to trigger them.
    ASSERT_EQ(inits.size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].HeroType, HeroType::Alesha);

    // Goes through the action as the view would. From the first hero, a step of -1 wraps to index
    // 2.
    inits[0]->ChangeHeroAction(-1);
    EXPECT_EQ(controller->GetSelectedHero(), 2);
    inits[0]->SetHeroAction(1);
    EXPECT_EQ(shown.back().HeroType, HeroType::Dobrynya);
    EXPECT_EQ(inits.size(), 1u);

    // Disposed, it pushes nothing more; gone, the view's actions do nothing.
    controller->Dispose();
    // Counted after Dispose, so the final check covers just what the calls below might push.
    const std::size_t pushed = shown.size();
    controller->ChangeHero(1);
    inits[0]->SetHeroAction(0);
    controller.reset();
    // The init record outlives the controller, so this action must notice that its target is gone
    // and not touch freed memory.
    inits[0]->ChangeHeroAction(1);
    EXPECT_EQ(shown.size(), pushed);
}

TEST_F(HeroesControllerTest, AnIndexNamingNoHeroShowsNothing) {
    auto controller = Create();
    const std::size_t pushed = shown.size();
    controller->SetSelectedHero(5);
    controller->SetSelectedHero(-1);
    EXPECT_EQ(shown.size(), pushed);
    // Stepping from there lands on a hero again.
    controller->ChangeHero(1);
    // The last index set was -1, and -1 + 1 = 0 is Alesha. Had the selection stayed at 0, the step
    // would have shown Dobrynya, so an index without a hero is still remembered as the selection.
    EXPECT_EQ(shown.back().HeroType, HeroType::Alesha);
}

} // namespace
} // namespace Metagame::Heroes
