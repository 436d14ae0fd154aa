/*
 * Runs the player-helper page against the sample tables and a tournament week the test controls.
 * Configure is expected to turn the week's helper into a hero key, a nested description, an end
 * time for the countdown and a single helper item that replaces the row's content. The tests then
 * repeat the configure with the same helper and with a new one, discard the page, and take away
 * the data it needs. They read the results from the page, the live record, the saved file and the
 * items table, since these are meant to differ in places.
 */
#include "tests/metagame/offers/PagesTestSupport.h"

#include "metagame/offers/LocFormatText.h"
#include "metagame/offers/PlayerHelperOffer.h"

#include "data/models/GameTournamentModel.h"
#include "data/tables/MetagameData.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::GameTournamentModel;
using Metagame::Offers::LocFormatText;
using Metagame::Offers::OfferItem;
using Metagame::Offers::PlayerHelperOffer;
using namespace Metagame::Offers::Testing;

// Used only in a failure message; Wrapped spells the same markup with the value in place of {0}.
constexpr const char* Wrap = "<size=100><color=#3E9900>{0}</color></size>";

// A player-helper page over the sample tables (the wolf's ability: Duration 4, Damage 20, PoisonTime 3,
// Cooldown 12) with a description label, a countdown, the fixture's price button and the offer's row of ten wolf
// copies; the tournament week started on Monday 28 December 2026 with the wolf.
class PlayerHelperOfferTest : public PagesFixture {
protected:
    // The row, the week and the page's parts are all in place before a test calls Configure. The
    // page keeps working on `week` through a pointer, so a test changes the week by writing to the
    // member.
    PlayerHelperOfferTest() {
        SetRow({{"Currency_Helper_Wolf", 10}});
        week.LastWeeklyGeneratedTicks = WeekStart.Ticks();
        week.PlayerHelperID = "Helper_Wolf";
        label = Engine::SceneObject::Create("Description", pageRoot)->AddComponent<Engine::UI::Text>();
        timer = Timer();
        page = pageRoot->AddComponent<PlayerHelperOffer>();
        page->SetParts(sample.tables.get(), label, timer, view, &itemsConfig);
        page->SetDescription("{0}: {1}", "Offers/HelperTitle");
        page->SetTournamentModel(&week);
        page->Inject(heroService);
    }

    // Reads the table itself and not the page, which shows what any other reader of the row would
    // be granted.
    std::vector<OfferItem> RowItems() const { return itemsConfig.data[0].items(); }
    // The ability's values as the description wraps them.
    static std::vector<std::string> Values(const LocFormatText& description) {
        // A description without exactly two arguments gives an empty list, so the comparison in
        // the test fails instead of the indexing below going out of range.
        std::vector<std::string> values;
        if (description.arguments().size() != 2)
            return values;
        // Argument 0 is the title and argument 1 the ability; the ability's own arguments are the
        // wrapped numbers. std::get throws if an argument holds another kind of value.
        const auto& ability = std::get<std::shared_ptr<const LocFormatText>>(description.arguments()[1]);
        for (const auto& value : ability->arguments())
            values.push_back(std::get<std::shared_ptr<const LocFormatText>>(value)->Resolve());
        return values;
    }
    static std::string Wrapped(const std::string& value) {
        return std::string("<size=100><color=#3E9900>") + value + "</color></size>";
    }

    // The tests count from this day: a week begun here ends seven days later, on 4 January 2027.
    const Runtime::DateTime WeekStart{2026, 12, 28, Runtime::DateTimeKind::Local};
    GameTournamentModel week;
    Engine::UI::Text* label = nullptr;
    Metagame::Offers::TimerOfferView* timer = nullptr;
    PlayerHelperOffer* page = nullptr;
};

TEST_F(PlayerHelperOfferTest, TheWeeksHelperIsDescribedCountedDownToTheWeeksEndAndSoldAsOneHelper) {
    // Taken before Configure changes the live record, to compare with the file afterwards.
    const Runtime::DateTime saved = offer->user->expire();
    page->Configure(offer);

    EXPECT_EQ(heroService->heroKey(), "PlayerHelper");
    const LocFormatText& description = page->description();
    EXPECT_EQ(description.format(), "{0}: {1}");
    ASSERT_EQ(description.arguments().size(), 2u);
    EXPECT_EQ(std::get<std::shared_ptr<const LocFormatText>>(description.arguments()[0])->term(), "Offers/HelperTitle");
    EXPECT_EQ(std::get<std::shared_ptr<const LocFormatText>>(description.arguments()[1])->term(),
              "ability_desc_ability_wolf");
    EXPECT_EQ(Values(description), (std::vector<std::string>{Wrapped("4"), Wrapped("20"), Wrapped("3"), Wrapped("12")}))
        << "each value in order, wrapped in " << Wrap;
    EXPECT_EQ(label->text(), description.Resolve());

    const Runtime::DateTime weekEnd = WeekStart + Runtime::TimeSpan::FromDays(7);
    EXPECT_EQ(offer->user->expire(), weekEnd);
    EXPECT_EQ(timer->expire(), weekEnd);
    EXPECT_EQ((*records)[OfferId]->expire(), weekEnd) << "the live record";
    // A separate config loaded from storage shows what was saved, whereas `records` holds the live
    // state.
    Metagame::Offers::UserOffersConfig file;
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(file[OfferId]->expire(), saved) << "the week's end is not saved";

    EXPECT_EQ(page->GetItems(), std::vector<OfferItem>{OfferItem("Helper_Wolf", 1)});
    EXPECT_EQ(RowItems(), page->GetItems()) << "the row grants the helper while the page holds it";
    InitStore();
    // The purchase must grant what the page put into the row, one helper, and not the ten copies
    // the row began with.
    Buy();
    ASSERT_EQ(reward->calls.size(), 1u);
    EXPECT_EQ(reward->calls[0].items, std::vector<OfferItem>{OfferItem("Helper_Wolf", 1)});
}

TEST_F(PlayerHelperOfferTest, TheSameWeeksHelperChangesNothingAndANewWeeksHelperIsShownAfresh) {
    page->Configure(offer);
    const std::string described = label->text();
    // Neither the old week's end nor the new one, so a countdown written again by the second
    // configure would show.
    const Runtime::DateTime later = WeekStart + Runtime::TimeSpan::FromDays(30);
    offer->user->SetExpire(later);
    // The week's start moves by a day while the helper stays the same. The page goes by the
    // helper: the end time is not worked out again.
    week.LastWeeklyGeneratedTicks = (WeekStart + Runtime::TimeSpan::FromDays(1)).Ticks();
    // Stands for another page having used the shared preview in between.
    heroService->SetHeroKey("Other");

    page->Configure(offer);
    EXPECT_EQ(offer->user->expire(), later) << "the countdown stays";
    // The timer keeps the end from the first configure, not `later` and not day eight.
    EXPECT_EQ(timer->expire(), WeekStart + Runtime::TimeSpan::FromDays(7));
    EXPECT_EQ(label->text(), described);
    EXPECT_EQ(heroService->heroKey(), "PlayerHelper") << "the preview is the helper's again";

    week.PlayerHelperID = "Helper_Bear";
    page->Configure(offer);
    EXPECT_EQ(page->GetItems(), std::vector<OfferItem>{OfferItem("Helper_Bear", 1)});
    EXPECT_EQ(RowItems(), page->GetItems());
    // The start was moved to day 1 above, and a new helper makes the page read it: 1 + 7 = 8 days
    // after WeekStart.
    EXPECT_EQ(offer->user->expire(), WeekStart + Runtime::TimeSpan::FromDays(8));
    EXPECT_EQ(std::get<std::shared_ptr<const LocFormatText>>(page->description().arguments()[1])->term(),
              "ability_desc_ability_bear");
}

TEST_F(PlayerHelperOfferTest, ADiscardedPageTakesTheHelperOffTheRowUntilItIsShownAgain) {
    page->Configure(offer);
    // The table is shared, so the page has to put the original ten copies back when it goes.
    page->Discard();
    EXPECT_EQ(RowItems(), std::vector<OfferItem>{OfferItem("Currency_Helper_Wolf", 10)})
        << "no other page of the row grants the helper";
    page->Configure(offer);
    EXPECT_EQ(RowItems(), std::vector<OfferItem>{OfferItem("Helper_Wolf", 1)});
}

TEST_F(PlayerHelperOfferTest, WithoutItsModelRowsOrItemsRowThePageStaysAsItWas) {
    // Every failing case below must leave this end time as it is.
    const Runtime::DateTime saved = offer->user->expire();
    page->SetTournamentModel(nullptr);
    page->Configure(offer);
    EXPECT_EQ(heroService->heroKey(), "") << "no tournament: nothing at all";
    page->SetTournamentModel(&week);

    // The helpers without their abilities.
    Metagame::MetagameTablesData::MetagameData helpersOnly;
    // The wolf is found here but its ability is not, which reaches the second lookup rather than
    // failing at the first.
    helpersOnly.PlayerHelpers = sample.tables->PlayerHelpers;
    const struct {
        const char* name;
        const char* helper;
        Metagame::MetagameTablesData::MetagameData* tables;
    } cases[] = {
        {"no helper row", "Helper_Nobody", sample.tables.get()},
        {"no ability row", "Helper_Wolf", &helpersOnly},
    };
    // The cases share one page, so each also shows that the failure before it left nothing behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        week.PlayerHelperID = c.helper;
        page->SetParts(c.tables, label, timer, view, &itemsConfig);
        page->Configure(offer);
        EXPECT_EQ(offer->user->expire(), saved);
        EXPECT_TRUE(page->GetItems().empty());
        EXPECT_EQ(RowItems(), std::vector<OfferItem>{OfferItem("Currency_Helper_Wolf", 10)});
        EXPECT_EQ(label->text(), "");
    }

    page->SetParts(sample.tables.get(), label, timer, view, &itemsConfig);
    // This row names no items, so the page finds no items row to put the helper into.
    offerRow = OffersTesting::Row({.id = OfferId});
    // A helper the page has not shown yet, with complete tables, so that the missing items row is
    // the only obstacle.
    week.PlayerHelperID = "Helper_Bear";
    Runtime::LogCapture log;
    page->Configure(offer);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "names no items row"));
    // A lookup that finds nothing may hand out this shared row; writing the helper into it would
    // give the item to every offer without a row.
    EXPECT_TRUE(Metagame::Offers::OfferItemsModel::empty().items().empty()) << "the shared empty row stays empty";
}

} // namespace
