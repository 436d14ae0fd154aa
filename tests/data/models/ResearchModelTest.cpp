/*
 * Checks research bonuses, the research time and its saved form, and the mapping between
 * researches and currencies. A bonus is added to a base factor of 1, and scaled values are rounded
 * down and held within 32 bits. The time is kept both as a date and in a saved form, and reading
 * it picks the later and stores it.
 */
#include "data/models/ResearchModel.h"
#include "data/models/ResearchUtils.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Metagame::Laboratory::ResearchModel;
using Metagame::Laboratory::ResearchType;
using Metagame::CurrencyType;
namespace ResearchUtils = Metagame::Laboratory::ResearchUtils;

TEST(ResearchModelTest, OnlyTheFourMultiplierResearchesScaleValues) {
    ResearchModel model;
    model.AddModifier(ResearchType::GoldResearch, 0.5f);
    model.AddModifier(ResearchType::DamageBombResearch, 0.25f);
    // This research is not a multiplier, so even a bonus of 7 leaves its factor at 1.
    model.AddModifier(ResearchType::MineArmorAlexCard, 7.0f);

    EXPECT_FLOAT_EQ(model.GetModifier(ResearchType::GoldResearch), 1.5f);
    EXPECT_FLOAT_EQ(model.GetModifier(ResearchType::DamageBombResearch), 1.25f);
    EXPECT_FLOAT_EQ(model.GetModifier(ResearchType::MineArmorAlexCard), 1.0f);
    EXPECT_FLOAT_EQ(model.GetModifier(ResearchType::Unknown), 1.0f);

    EXPECT_EQ(model.ModifyValue(ResearchType::GoldResearch, 7.0f), 10); // 10.5 rounds down
    // No bonus was added for this research, so the factor is 1 and only the fraction is dropped.
    EXPECT_EQ(model.ModifyValue(ResearchType::HerbageResearch, 7.9f), 7);
    // The product, 4.5 billion, does not fit in 32 bits. It has to be limited before the
    // conversion, because converting an out-of-range float to an integer is undefined in C++.
    EXPECT_EQ(model.ModifyValue(ResearchType::GoldResearch, 3e9f), std::numeric_limits<std::int32_t>::max());
}

TEST(ResearchModelTest, ResearchTimeIsTheLaterOfTheReadAndTheSavedTime) {
    ResearchModel model;
    const Runtime::DateTime early(2026, 1, 1, 10, 0, 0);
    const Runtime::DateTime late(2026, 1, 2, 10, 0, 0);

    model.SetResearchTime(early);
    // Only the date field moves forward here, as if a save had supplied it. The read on the next
    // line must carry it over to the saved time.
    model.ResearchedTime = late;
    EXPECT_EQ(model.ResearchTime(), late);
    model.ResearchedTime = Runtime::DateTime();
    EXPECT_EQ(model.ResearchTime(), late) << "the later read time was saved";
}

TEST(ResearchModelTest, SavesItsFieldsAndDropsATimeWithoutAResearchAfterALoad) {
    ResearchModel model;
    model.ResearchID = "research_gold";
    model.SetResearchTime(Runtime::DateTime(2026, 3, 4, 5, 6, 7));
    model.AddModifier(ResearchType::MetalResearch, 0.1f);
    model.HaveSeenResearches().push_back({"research_gold", 2});

    ResearchModel loaded;
    // The text is read into an existing object, so the result has to be checked before the two
    // models are compared.
    ASSERT_TRUE(Runtime::FromJsonOverwrite(Runtime::ToJson(model), loaded).Ok());
    EXPECT_EQ(loaded, model);

    // Without an id no research is running, so the hook that follows a load must drop the leftover
    // time. It is called by hand here because the id was cleared after the load.
    loaded.ResearchID.clear();
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.ResearchTime(), Runtime::DateTime());

    loaded.Clear();
    ResearchModel fresh;
    // Called for its effect: it creates the empty seen list that a cleared model has and a new one
    // lacks, and without it the two would not be equal.
    fresh.HaveSeenResearches();
    EXPECT_EQ(loaded, fresh) << "cleared is as new, with an empty seen list";
}

TEST(ResearchUtilsTest, CurrenciesAndResearchTypesMapBothWays) {
    struct Case {
        ResearchType research;
        CurrencyType currency;
    };
    const Case cases[] = {
        {ResearchType::GoldResearch, CurrencyType::Gold},
        {ResearchType::MetalResearch, CurrencyType::Metal},
        {ResearchType::MineWeaponDobrynyaCard, CurrencyType::DobrynyaSwordCards},
        {ResearchType::MineShouldersIlyaCard, CurrencyType::IlyaShouldersCards},
    };
    // Each pair is checked in both directions, so a change to one mapping alone is noticed.
    for (const auto& c : cases) {
        EXPECT_EQ(ResearchUtils::GetCurrencyTypeByResearchType(c.research), c.currency);
        EXPECT_EQ(ResearchUtils::GetResearchTypeByCurrencyType(c.currency), c.research);
    }
    // A research without card or resource gives the unknown currency, and the currencies below
    // have no research to map back to.
    EXPECT_EQ(ResearchUtils::GetCurrencyTypeByResearchType(ResearchType::DamageBombResearch), CurrencyType::Unknown);
    for (const auto currency : {CurrencyType::Emerald, CurrencyType::AleshaBraceletsCards, CurrencyType::Scrolls})
        EXPECT_EQ(ResearchUtils::GetResearchTypeByCurrencyType(currency), ResearchType::Unknown);
}

} // namespace
