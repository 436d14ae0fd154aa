/*
 * Runs the lottery controller over a fresh set of sample tables and checks what it draws, grants,
 * charges and counts. Start builds the inventory, model, UI and music recorder, then the
 * controller, which pushes its window record as it is created. Tests then spin in one of two ways:
 * through Spin, which draws and moves the counters without taking tickets, or through SpinOne and
 * SpinTen, which also charge, grant and fade the music. Scripted rolls make a draw exact, and a
 * test that leaves them empty gets repeatable draws from a seeded generator. The model's two
 * counters carry over from spin to spin, so the order of spins inside a test matters.
 */
#include "metagame/store/LotteryController.h"
#include "metagame/store/Registration.h"

#include "data/global/IMusicManager.h"
#include "data/inventory/Inventory.h"
#include "data/models/LotteryModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Random.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Metagame::Store {
namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::LotteryRewardData;
using MetagameTablesData::MetagameData;
using MetagameTablesData::SettingData;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// It is an engine component so that it can sit on a scene object like the real manager. The fades
// are kept in call order, which lets a test check both how many there were and which way they
// went.
class MusicRecorder final : public Engine::Component, public Data::IMusicManager {
public:
    void Play(const std::string&) override {}
    void FadeIn() override { fades.push_back("in"); }
    void FadeOut() override { fades.push_back("out"); }
    std::vector<std::string> fades;
};

// Sets a setting, adding its row when missing; none removes it.
void SetSetting(MetagameData& data, const std::string& id, std::optional<std::string> value) {
    auto& rows = *data.Settings;
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&id](const SettingData& row) { return row.ParametrID() == id; });
    // Removing a setting that has no row changes nothing, so a test can ask for a missing
    // threshold without knowing whether the table has one.
    if (!value) {
        if (found != rows.end())
            rows.erase(found);
    } else if (found != rows.end()) {
        found->SetValue(*value);
    } else {
        rows.emplace_back(id, *value);
    }
}

// The reward is written as item and count, such as "Helper_Ghost:1". The name repeats the id, as
// these tests look rows up by id.
LotteryRewardData Row(const std::string& id, const std::string& reward, std::int32_t rare, float chance) {
    LotteryRewardData row;
    row.SetID(id);
    row.SetName(id);
    row.SetReward(reward);
    row.SetRare(rare);
    row.SetChance(chance);
    return row;
}

// The lottery over the sample tables: prizes Gold_Small 30, Gold_Big 12, Crystals 20, Emeralds 10, Wolf 12, Owl 8
// (common), Bear 6 (epic), Firebird 2 (legendary, its helper in a package not downloaded: pending), in that order;
// thresholds 10 (epic) and 30 (legendary), one spin 1 ticket, ten 9, the first prize Lottery_Wolf. 20 tickets.
// Draws take the scripted rolls while there are some (held at the range's high end), else a seeded generator.
class LotteryControllerTest : public testing::Test {
protected:
    LotteryControllerTest() { RegisterTypes(); }
    // Tests that end the controller themselves come through here as well, so Dispose has to bear a
    // second call.
    ~LotteryControllerTest() override {
        if (controller)
            controller->Dispose();
    }

    // A fresh inventory, model and lottery over the tables as `edit` leaves them.
    void Start(const std::function<void(MetagameData&)>& edit = {}) {
        // The old controller goes first because it points into the sample that the next line
        // replaces. Tests that loop over cases call Start once for each of them.
        controller.reset();
        sample = std::make_unique<TablesTest::SampleInventory>();
        sample->Start(edit);
        parser.reset();
        // Set up after the import has run, since the rows are read again later, during the spins.
        parser.emplace();
        tables = sample->tables.get();
        ASSERT_NE(tables, nullptr);
        inventory = &sample->inventory;
        model = LotteryModel();
        TablesTest::Hold(*inventory, "Currency_LotteryTickets", 20);
        map = Engine::SceneObject::Create("map");
        ui = map->AddComponent<UI::Metagame::MetaGameUIController>();
        music = Engine::SceneObject::Create("music", map)->AddComponent<MusicRecorder>();
        // Registered before the controller exists, because the record is pushed while the
        // controller is being built. Registered later, `pushed` would miss that first push.
        view = ui->RegisterEntityRefresherScoped(EntityType::Lottery,
                                                 [this](const std::shared_ptr<BaseRefreshInfo>& info) {
                                                     pushed = std::dynamic_pointer_cast<LotteryRefreshInfo>(info);
                                                 });
        controller =
            std::make_unique<LotteryController>(tables, inventory, ui, music, &model, [this](float low, float high) {
                // One roll is used up by each call. A roll above the range is cut to its high end,
                // so 1e9 over a total of 98 becomes 98, while a low roll is passed on as it is.
                if (rolls.empty())
                    return random.Range(low, high);
                const float roll = std::min(rolls.front(), high);
                rolls.pop_front();
                return roll;
            });
    }
    // The pending helper's content built in, so its legendary prize can be drawn.
    static void FirebirdBuiltIn(MetagameData& data) {
        for (auto& helper : data.PlayerHelpers)
            if (helper.ID() == "Helper_Firebird" && !helper.AssetBundle().empty())
                helper.SetAssetBundle("default");
    }
    // Gives -1 for an item with no entry, which keeps "not there" apart from "held, but none
    // left".
    std::int32_t Count(const std::string& id) const {
        const auto* entry = inventory->GetItem(id);
        return entry ? entry->Count() : -1;
    }
    // The id Spin gave, "-" for none.
    std::string SpinID() {
        // Draws without charging, which is why a test can make 200 spins on 20 tickets.
        const LotteryRewardData* reward = controller->Spin();
        return reward ? reward->ID() : "-";
    }
    // Takes the paid way. The list stays empty when the callback isn't run, so an empty result
    // means the spin was refused.
    std::vector<std::string> SpinOneIDs() {
        std::vector<std::string> ids;
        controller->SpinOne([&ids](const LotteryRewardData& reward, LotteryRewardType) { ids.push_back(reward.ID()); });
        return ids;
    }
    std::int32_t Epic() { return model.GetEpicSpinCount().Get(); }
    std::int32_t Legendary() { return model.GetLegendarySpinCount().Get(); }

    Halvo::Testing::Scenario scenario;
    // The prize cells are read whenever a spin looks at a row; the import drops its own reader when it ends.
    std::optional<TablesTest::PriceParserStandIn> parser;
    std::unique_ptr<TablesTest::SampleInventory> sample;
    MetagameData* tables = nullptr;
    Inventory::Inventory* inventory = nullptr;
    LotteryModel model;
    // The seed is fixed so that runs repeat. Start doesn't seed it again, so in a looping test
    // each case goes on from where the last one stopped, and reordering cases changes their draws.
    Runtime::Random random{7};
    std::deque<float> rolls;
    Engine::SceneObject* map = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    MusicRecorder* music = nullptr;
    Runtime::ScopedSubscription view;
    std::shared_ptr<LotteryRefreshInfo> pushed;
    // Declared last so that it is destroyed first, while the tables, inventory, model, generator
    // and rolls it refers to are still alive.
    std::unique_ptr<LotteryController> controller;
};

TEST_F(LotteryControllerTest, TheWindowsRecordCarriesTheSettingsAndLiveCounters) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(pushed, nullptr) << "pushed at creation";
    EXPECT_EQ(pushed->LotteryOneSpinPrice, Price(PriceCurrency(CurrencyType::LotteryTickets, 1)));
    EXPECT_EQ(pushed->LotteryTenSpinPrice, Price(PriceCurrency(CurrencyType::LotteryTickets, 9)));
    EXPECT_EQ(pushed->LotterySpinCountLegengaryReward, 30);
    EXPECT_EQ(pushed->LotterySpinCountEpicReward, 10);
    EXPECT_EQ(pushed->LotteryPlayerHelperMaxCopies, 50);
    EXPECT_FLOAT_EQ(pushed->LotteryPlayerHelperExchangeRate, 5.0f);
    ASSERT_NE(pushed->FirstAbilityData, nullptr);
    EXPECT_EQ(pushed->FirstAbilityData->ID(), "Ability_Bear");
    ASSERT_NE(pushed->SecondAbilityData, nullptr);
    EXPECT_EQ(pushed->SecondAbilityData->ID(), "Ability_Firebird");
    // Compares addresses: the record points at the live table and holds no copy of it.
    EXPECT_EQ(pushed->LotteryRewards, &tables->LotteryRewards);
    ASSERT_NE(pushed->GetPlayerHelperAbilityData("Helper_Wolf"), nullptr);
    EXPECT_EQ(pushed->GetPlayerHelperAbilityData("Helper_Wolf")->ID(), "Ability_Wolf");
    ASSERT_TRUE(pushed->GetPlayerHelperInfo("Helper_Wolf").has_value());
    EXPECT_EQ(pushed->GetPlayerHelperInfo("Helper_Wolf")->Type, PlayerHelperInfoType::Original);

    // The window's actions spin and the counters it reads follow.
    std::vector<LotterySpinReward> ten;
    pushed->TenSpinAction([&ten](const std::vector<LotterySpinReward>& rewards) { ten = rewards; });
    EXPECT_EQ(ten.size(), 10u);
    // No rolls are scripted here, so the bear may turn up at any of the ten spins and reset the
    // epic counter. The value isn't fixed, only its match with the model.
    EXPECT_EQ(pushed->EpicSpinCount(), Epic());
    // This one is exact: the only legendary prize is pending and can't be drawn, so ten spins give
    // ten.
    EXPECT_EQ(pushed->LegendarySpinCount(), 10);
    EXPECT_EQ(pushed->HistoryWins->size(), 10u);
    pushed->FinishSpinAction();
    // The ten-spin fades the music in a single time, not once per prize, and the finish action
    // fades it out.
    EXPECT_EQ(music->fades, (std::vector<std::string>{"in", "out"}));

    // Gone with the controller: nothing spins, nothing is charged.
    controller->Dispose();
    pushed->OneSpinAction([](const LotteryRewardData&, LotteryRewardType) { ADD_FAILURE() << "spun after Dispose"; });
    // 20 tickets less the 9 of the ten-spin; the spin tried after Dispose took none.
    EXPECT_EQ(Count("Currency_LotteryTickets"), 11);
    EXPECT_EQ(pushed->EpicSpinCount(), 0);
    EXPECT_EQ(pushed->GetPlayerHelperAbilityData("Helper_Wolf"), nullptr);
}

TEST_F(LotteryControllerTest, ThePityCountersForceTheEpicAndLegendaryGroups) {
    // Rolls at the low end take each group's first row: Gold_Small when nothing is forced.
    ASSERT_NO_FATAL_FAILURE(Start([](MetagameData& data) {
        FirebirdBuiltIn(data);
        SetSetting(data, "LotterySpinCountLegendaryReward", "10");
        SetSetting(data, "LotterySpinCountEpicReward", "4");
        SetSetting(data, "LotteryFirstRewardID", "");
    }));
    struct Step {
        const char* id;
        std::int32_t epic;
        std::int32_t legendary;
    };
    // A group is forced on the spin that would bring its counter to the threshold. With 4 for
    // epic, spin 4 gives the bear and sets epic to 0, while legendary goes on to 4. Spin 10
    // reaches the legendary threshold, and its prize sets both counters to 0, so the epic count
    // starts over too.
    const std::vector<Step> steps = {
        {"Lottery_Gold_Small", 1, 1}, {"Lottery_Gold_Small", 2, 2}, {"Lottery_Gold_Small", 3, 3},
        {"Lottery_Bear", 0, 4},       {"Lottery_Gold_Small", 1, 5}, {"Lottery_Gold_Small", 2, 6},
        {"Lottery_Gold_Small", 3, 7}, {"Lottery_Bear", 0, 8},       {"Lottery_Gold_Small", 1, 9},
        {"Lottery_Firebird", 0, 0},   {"Lottery_Gold_Small", 1, 1},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("spin " + std::to_string(i + 1));
        // Assigning replaces the whole queue, so no roll left from one spin can shift the next.
        rolls = {0.0f};
        EXPECT_EQ(SpinID(), steps[i].id);
        EXPECT_EQ(Epic(), steps[i].epic);
        EXPECT_EQ(Legendary(), steps[i].legendary);
    }
}

TEST_F(LotteryControllerTest, TheFirstSpinGivesItsPrizeThenATenSpinCrossesTheEpicThresholdMidWay) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<Reason> charged;
    // The handle has to stay in scope for the whole test, because the hook lasts as long as it
    // does. The hook sees the reason of each ticket removal, which a balance can't show.
    auto hook = inventory->RegisterPreOperationActionByItemTypeScoped(
        Inventory::InventoryOperationType::Remove, ItemType::CurrencyLotteryTickets,
        [&charged](const BaseCounterInfo& info) {
            // The cast to a reference throws if the removal comes with another kind of info, so a
            // wrong type can't pass unseen.
            charged.push_back(dynamic_cast<const IncrementCounterInfo&>(info).Reason);
        });

    rolls = {0.0f};
    LotteryRewardType type = LotteryRewardType::Gold;
    std::vector<std::string> first;
    controller->SpinOne([&](const LotteryRewardData& reward, LotteryRewardType rewardType) {
        first.push_back(reward.ID());
        type = rewardType;
    });
    EXPECT_EQ(first, std::vector<std::string>{"Lottery_Wolf"}) << "not the roll's Gold_Small";
    EXPECT_EQ(type, LotteryRewardType::Helper);
    EXPECT_TRUE(model.HadFirstSpin());
    EXPECT_TRUE(inventory->CheckUnlockItem("Helper_Wolf"));
    EXPECT_EQ(Epic(), 1) << "the first prize moves the counters by its rarity";
    EXPECT_EQ(Count("Currency_LotteryTickets"), 19);

    // One roll for each of the ten spins; without them the later draws would come from the
    // generator.
    rolls.assign(10, 0.0f);
    const std::int32_t gold = Count("Currency_Gold");
    std::vector<std::string> ten;
    controller->SpinTen([&ten](const std::vector<LotterySpinReward>& rewards) {
        for (const auto& [reward, rewardType] : rewards)
            ten.push_back(reward.get().ID());
    });
    std::vector<std::string> expected(10, "Lottery_Gold_Small");
    // The wolf left the epic counter at 1. Eight gold prizes bring it to 9, so index 8, the ninth
    // spin, is the tenth in the count and is forced.
    expected[8] = "Lottery_Bear";
    EXPECT_EQ(ten, expected) << "the ninth spin of the ten is the tenth since the last epic prize";
    // 19 less 9: the whole ten-spin is paid at its own price, not as ten single spins.
    EXPECT_EQ(Count("Currency_LotteryTickets"), 10);
    EXPECT_EQ(Count("Currency_Gold") - gold, 9 * 300) << "nine small gold prizes";
    EXPECT_EQ(charged, (std::vector<Reason>{Reason::LotteryOneSpin, Reason::LotteryTenSpin}));
    EXPECT_EQ(model.GetOneSpinCount(), 1);
    EXPECT_EQ(model.GetTenSpinCount(), 1);
    EXPECT_EQ(model.GetWinHistory().size(), 11u);
    EXPECT_EQ(model.GetHelpersRewardedCount(), 2) << "the wolf and the bear";
    // Two paid calls give two fades in. There is no "out", as the finish action isn't called.
    EXPECT_EQ(music->fades, (std::vector<std::string>{"in", "in"}));
}

TEST_F(LotteryControllerTest, EachPrizeKindIsGrantedAsItsRowSays) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Marks the first prize as already given. Without this the first ordinary draw would give
    // Lottery_Wolf whatever the roll.
    model.FirstSpin();
    controller->SetUseDebugReward(true);
    struct Case {
        const char* reward;
        const char* item;
        std::int32_t gained;
        LotteryRewardType type;
    };
    // Gains are checked against the table's counts. Emeralds have no reward type of their own and
    // are shown as Helper.
    const std::vector<Case> cases = {
        {"Lottery_Gold_Small", "Currency_Gold", 300, LotteryRewardType::Gold},
        {"Lottery_Crystals", "Currency_DarkCrystals", 15, LotteryRewardType::Cristals},
        {"Lottery_Emeralds", "Currency_Emerald", 25, LotteryRewardType::Helper},
        // A helper not held yet is unlocked, then each prize adds its copies.
        {"Lottery_Owl", "Currency_Helper_Owl", 0, LotteryRewardType::Helper},
        {"Lottery_Owl", "Currency_Helper_Owl", 1, LotteryRewardType::Helper},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        controller->SetDebugRewardID(c.reward);
        // A missing entry counts as 0, not -1. Otherwise a currency whose entry appears with the
        // first prize would seem to have gained one too many.
        const std::int32_t before = std::max(Count(c.item), 0);
        std::vector<LotteryRewardType> types;
        controller->SpinOne([&types](const LotteryRewardData&, LotteryRewardType type) { types.push_back(type); });
        EXPECT_EQ(types, std::vector<LotteryRewardType>{c.type});
        EXPECT_EQ(std::max(Count(c.item), 0) - before, c.gained);
    }
    EXPECT_TRUE(inventory->CheckUnlockItem("Helper_Owl"));
}

TEST_F(LotteryControllerTest, TheDrawIsInclusiveAtBothEndsAndTakesTheFirstRowReached) {
    ASSERT_NO_FATAL_FAILURE(Start());
    model.FirstSpin();
    // Available rows run up to 30, 42, 62, 72, 84, 92 and 98: the pending Firebird is left out.
    struct Case {
        float roll;
        const char* id;
    };
    // A row wins when the roll is at or below its running total. So 30.0 still falls to the first
    // row, while 30.5 passes it and falls to the next, which ends at 42. The huge roll is cut to
    // 98, the total, and gives the last available row.
    const std::vector<Case> cases = {
        {0.0f, "Lottery_Gold_Small"}, {30.0f, "Lottery_Gold_Small"}, {30.5f, "Lottery_Gold_Big"},
        {84.0f, "Lottery_Wolf"},      {84.5f, "Lottery_Owl"},        {1e9f, "Lottery_Bear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        rolls = {c.roll};
        EXPECT_EQ(SpinID(), c.id);
        // Each case starts from an epic count of 0, so adding more cases can't lead to a tenth
        // spin that is forced to the bear whatever its roll.
        model.GetEpicSpinCount().Clear();
    }
}

TEST_F(LotteryControllerTest, AHelperWhoseContentIsPendingIsNeverDrawnNorAForcedGroupLeftEmpty) {
    struct Case {
        const char* name;
        bool builtIn;
        std::optional<std::string> legendary;
        std::optional<std::string> epic;
        std::function<void(const std::vector<std::string>&)> check;
    };
    // Builds a check that every spin gave the same id. The id is captured by value because the
    // check runs later, from the case table.
    const auto all = [](const char* id) {
        return [id](const std::vector<std::string>& ids) { EXPECT_EQ(ids, std::vector<std::string>(ids.size(), id)); };
    };
    // A missing threshold forces its group on every spin instead of turning the rule off. When
    // both groups are due, legendary wins: with epic forced each time, index 29 (spin 30) and each
    // thirtieth spin after it still give Firebird. When the forced group has nothing to draw, the
    // draw goes back to all available rows.
    const std::vector<Case> cases = {
        {"legendary threshold missing", true, std::nullopt, "10", all("Lottery_Firebird")},
        {"epic threshold missing", true, "30", std::nullopt,
         [](const std::vector<std::string>& ids) {
             for (std::size_t i = 0; i < ids.size(); ++i)
                 EXPECT_EQ(ids[i], i % 30 == 29 ? "Lottery_Firebird" : "Lottery_Bear") << "spin " << i + 1;
         }},
        {"legendary threshold missing, its only helper pending", false, std::nullopt, "10",
         [](const std::vector<std::string>& ids) {
             EXPECT_EQ(std::count(ids.begin(), ids.end(), "Lottery_Firebird"), 0);
             EXPECT_GT(std::count(ids.begin(), ids.end(), "Lottery_Gold_Small"), 0) << "all rows, not only one";
             EXPECT_EQ(std::count(ids.begin(), ids.end(), "-"), 0);
         }},
        {"ordinary draws, its helper pending", false, "30", "10",
         [](const std::vector<std::string>& ids) {
             EXPECT_EQ(std::count(ids.begin(), ids.end(), "Lottery_Firebird"), 0);
             EXPECT_GT(std::count(ids.begin(), ids.end(), "Lottery_Bear"), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new start, since both the settings and the counters have to be back at
        // their beginning.
        ASSERT_NO_FATAL_FAILURE(Start([&c](MetagameData& data) {
            if (c.builtIn)
                FirebirdBuiltIn(data);
            SetSetting(data, "LotterySpinCountLegendaryReward", c.legendary);
            SetSetting(data, "LotterySpinCountEpicReward", c.epic);
        }));
        // The configured first prize would otherwise take spin 1 and break the checks that expect
        // one id throughout.
        model.FirstSpin();
        std::vector<std::string> ids;
        for (int spin = 0; spin < 200; ++spin)
            ids.push_back(SpinID());
        c.check(ids);
    }
}

TEST_F(LotteryControllerTest, AHelperPrizeIsAvailableOnlyWithItsRowAndItsContent) {
    ASSERT_NO_FATAL_FAILURE(Start([](MetagameData& data) {
        // Ghost names a helper that has no row in the helper table. Nothing has no prize at all,
        // so there is no helper content for it to wait for.
        data.LotteryRewards.push_back(Row("Lottery_Ghost", "Helper_Ghost:1", 1, 5));
        data.LotteryRewards.push_back(Row("Lottery_Nothing", "", 1, 5));
    }));
    // A helper row without a package (the start-up gives every row one).
    for (auto& helper : tables->PlayerHelpers)
        if (helper.ID() == "Helper_Owl")
            helper.SetAssetBundle("");
    struct Case {
        const char* id;
        bool available;
    };
    // Both a missing helper row and an empty package make a prize unavailable, just as a pending
    // package does. Prizes that aren't helpers don't depend on content.
    const std::vector<Case> cases = {
        {"Lottery_Gold_Small", true}, {"Lottery_Wolf", true},   {"Lottery_Owl", false},
        {"Lottery_Firebird", false},  {"Lottery_Ghost", false}, {"Lottery_Nothing", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto row = std::find_if(tables->LotteryRewards.begin(), tables->LotteryRewards.end(),
                                      [&c](const LotteryRewardData& r) { return r.ID() == c.id; });
        // Stops the test before the iterator is dereferenced, if the row isn't in the table.
        ASSERT_NE(row, tables->LotteryRewards.end());
        EXPECT_EQ(controller->IsAvailable(*row), c.available);
    }
}

TEST_F(LotteryControllerTest, ASpinNeverChargesForNothing) {
    struct Case {
        const char* name;
        std::function<void(MetagameData&)> edit;
        std::function<void(LotteryController&)> set;
        std::vector<std::string> ids;
        std::int32_t tickets;
        // The legendary counter after the spin, from 1.
        std::int32_t legendary;
    };
    const std::vector<Case> cases = {
        {"no row can be drawn",
         [](MetagameData& data) {
             // Keeps the last row, Firebird, whose content is pending, so the table isn't empty
             // and yet nothing can be drawn. The spin is then refused whole: 20 tickets stay, and
             // the counter stays at 1.
             data.LotteryRewards.erase(data.LotteryRewards.begin(), data.LotteryRewards.end() - 1);
         },
         {},
         {},
         20,
         1},
        {"a first prize naming no row draws as usual",
         [](MetagameData& data) { SetSetting(data, "LotteryFirstRewardID", "Lottery_Gone"); },
         {},
         {"Lottery_Gold_Small"},
         19,
         2},
        {"an override naming no row draws as usual",
         {},
         [](LotteryController& lottery) {
             // The id and the switch are separate, and the override needs both. An id that matches
             // no row falls back to the ordinary draw, where the roll of 0 gives Gold_Small.
             lottery.SetDebugRewardID("Lottery_Gone");
             lottery.SetUseDebugReward(true);
         },
         {"Lottery_Gold_Small"},
         19,
         2},
        {"an override of a prize pending content still gives it",
         {},
         [](LotteryController& lottery) {
             // The override skips the availability check that ordinary draws go through. The prize
             // still counts as legendary and sets the counter to 0.
             lottery.SetDebugRewardID("Lottery_Firebird");
             lottery.SetUseDebugReward(true);
         },
         {"Lottery_Firebird"},
         19,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Start(c.edit));
        if (c.set)
            c.set(*controller);
        // Starting from 1 tells the three outcomes apart: 1 is a refused spin, 2 an ordinary prize
        // and 0 a legendary one.
        model.GetLegendarySpinCount().Increment();
        rolls = {0.0f};
        EXPECT_EQ(SpinOneIDs(), c.ids);
        EXPECT_EQ(Count("Currency_LotteryTickets"), c.tickets);
        EXPECT_EQ(Legendary(), c.legendary);
        // One fade for a spin that gave a prize and none for a refused one.
        EXPECT_EQ(music->fades.size(), c.ids.size());
    }
}

TEST_F(LotteryControllerTest, WithoutTicketsOrWithAPrizelessRowNothingIsGranted) {
    ASSERT_NO_FATAL_FAILURE(
        Start([](MetagameData& data) { data.LotteryRewards.push_back(Row("Lottery_Nothing", "", 1, 5)); }));
    model.FirstSpin();
    TablesTest::Hold(*inventory, "Currency_LotteryTickets", 0);
    EXPECT_TRUE(SpinOneIDs().empty());
    // The tickets are checked before the draw, so a refused spin doesn't bring a forced prize any
    // nearer.
    EXPECT_EQ(Legendary(), 0);
    EXPECT_TRUE(music->fades.empty()) << "no music change without the tickets";
    EXPECT_EQ(model.GetOneSpinCount(), 0);

    // The prizeless row moves the counters and gives nothing.
    controller->SetDebugRewardID("Lottery_Nothing");
    controller->SetUseDebugReward(true);
    // Spin doesn't look at the tickets, so it works here with none held. It moves both counters
    // from 0 to 1 even though it returns no reward.
    EXPECT_EQ(SpinID(), "-");
    EXPECT_EQ(Legendary(), 1);
    EXPECT_EQ(Epic(), 1);
}

TEST_F(LotteryControllerTest, TicketsBoughtByExchangeAreCountedUntilDispose) {
    ASSERT_NO_FATAL_FAILURE(Start());
    inventory->AddItem("Currency_LotteryTickets", 3, Reason::ExchangeCurrencies);
    // The same currency with another reason isn't counted, so the total stays at the 3 that were
    // exchanged.
    inventory->AddItem("Currency_LotteryTickets", 4, Reason::LotteryPrize);
    EXPECT_EQ(model.GetPurchasedTickets(), 3);
    controller->Dispose();
    // The inventory outlives the controller, so its hook must be gone after Dispose. If it
    // weren't, the total would be 8.
    inventory->AddItem("Currency_LotteryTickets", 5, Reason::ExchangeCurrencies);
    EXPECT_EQ(model.GetPurchasedTickets(), 3);
}

TEST_F(LotteryControllerTest, TheRewardTypeFollowsTheItemType) {
    struct Case {
        ItemType itemType;
        LotteryRewardType type;
    };
    // The call is static and looks at the row's item type, so the row needs no id, reward or table
    // around it.
    for (const Case& c : {Case{ItemType::CurrencyGold, LotteryRewardType::Gold},
                          Case{ItemType::CurrencyDarkCrystals, LotteryRewardType::Cristals},
                          Case{ItemType::PlayerHelperItem, LotteryRewardType::Helper},
                          Case{ItemType::CurrencyEmerald, LotteryRewardType::Helper}}) {
        LotteryRewardData row;
        row.SetRewardItemType(c.itemType);
        EXPECT_EQ(LotteryController::GetRewardType(row), c.type) << static_cast<int>(c.itemType);
    }
}

} // namespace
} // namespace Metagame::Store
