/*
 * Exercises the weekly side of the tournament controller: where a week starts, how its index moves
 * on, which bots are drawn, what a bot's curve is worth at a given moment and how the rating list
 * orders bots and player. Tests that need their own data hand an edit to Tables before Create
 * builds the controller over the result. The model, inventory and tables stay with the fixture, so
 * a test can alter them directly and call the controller again to see the effect. The small
 * builders make table rows whose ratings can be worked out by hand.
 */
#include "tests/metagame/tournament/TournamentTestSupport.h"
#include "tests/common/TablesTestJson.h"

#include "data/tables/MetagameData.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Metagame::Tournament::Testing {
namespace {

using BotRow = GameTournamentController::BotRow;
using BotRatingRow = GameTournamentController::BotRatingRow;
using MetagameTablesData::GameTournament::CategoryType;
using MetagameTablesData::GameTournament::GameTournamentWeeklyTotalRatingData;

// Builds one rating curve. The points text is pasted into the JSON array as it is, so several
// points are written as comma-separated objects. Rows may share an id: each is then another curve
// for the same bot.
BotRatingRow Curve(const std::string& id, std::int32_t power, const std::string& points) {
    return TablesTest::Read<BotRatingRow>(R"({"_id": ")" + id + R"(", "_power": )" + std::to_string(power) +
                                          R"(, "_timeRatingData": [)" + points + "]}");
}

// A table with a single week in it; for another week index the lookup finds no total, which the
// rating test relies on.
std::vector<GameTournamentWeeklyTotalRatingData> Totals(std::int32_t week, std::int32_t rating) {
    return {TablesTest::Read<GameTournamentWeeklyTotalRatingData>(R"({"_weekIndex": )" + std::to_string(week) +
                                                                  R"(, "_rating": )" + std::to_string(rating) + "}")};
}

BotRow Bot(const std::string& id, std::int32_t power) {
    BotRow row;
    row.SetId(id);
    row.SetPower(power);
    return row;
}

// A flat curve: the rating is `endless` all week (the weekly total's share is 0).
std::string Flat(std::int32_t endless) {
    // The point sits at -1 because only points strictly before the asked time count: one at 0
    // would leave the bot without a rating at the very start of the week.
    return R"({"_ticks": -1, "_endlessRating": )" + std::to_string(endless) + R"(, "_ratingMultiplier": 0})";
}

// The index is a position in GameTournamentBotRatings, not in GameTournamentBots, so it selects a
// curve and through it the bot's id. Tests pass positions past the end to stand for curves that
// have left the table.
BotModel Stored(const std::string& name, std::int32_t index) {
    BotModel bot;
    bot.Name = name;
    bot.Index = index;
    return bot;
}

using TournamentWeekTest = TournamentTest;

TEST_F(TournamentWeekTest, TheFirstWeekStartsOnMondayAtTheBaseRatingAndPowerWithoutPlaces) {
    Tables();
    // Held before Create, so the 100 checked below can only come from the new week putting the
    // rating back to its base.
    SetRating(999);
    Create();
    EXPECT_EQ(model.WeekIndex, 1);
    EXPECT_EQ(model.LastWeeklyGeneratedTicks, At(2026, 12, 28));
    EXPECT_EQ(Rating(), 100) << "GameTournamentBaseRating";
    EXPECT_EQ(model.CurrentPower, 150) << "GameTournamentBasePower";
    // Starting a week hands out no places; they come when the rating list is first asked for.
    EXPECT_EQ(model.TournamentPlayerModel.Place, -1);
    EXPECT_EQ(model.TournamentPlayerModel.LastPlace, -1);
    EXPECT_EQ(model.PlayerHelperID.rfind("Helper_", 0), 0u) << model.PlayerHelperID;
    ASSERT_FALSE(model.Bots.empty());
    for (const BotModel& bot : model.Bots) {
        EXPECT_EQ(bot.Place, -1);
        EXPECT_FALSE(bot.Name.empty());
        EXPECT_FALSE(bot.Icon.empty());
        EXPECT_FALSE(bot.Frame.empty());
    }
    EXPECT_EQ(model.LastDailyGeneratedTicks, At(2026, 12, 30)) << "the day follows the new week at once";
    EXPECT_TRUE(controller->weekTimerRunning());
}

TEST_F(TournamentWeekTest, TheWeekIndexFollowsTheWholeDaysSinceTheLastWeekStartInSinglePrecision) {
    struct Case {
        std::int64_t since;
        std::int32_t from;
        std::int32_t to;
    };
    // The fixture's clock stands still here, on Wednesday at 10:00, so each case is an exact
    // distance back from one moment.
    const std::int64_t now = Now();
    Create();
    // Cases are distance, index before, index after. At 10 or 13 days the index goes up by one (2
    // to 3, 4 to 5), except that 5 stays 5. From 14 days on it falls back to 1, as with 15 days
    // from week 3. In the last case the double value 13.99999999 would still count as 13 days and
    // give 3; as a float it rounds to 14 and gives 1.
    for (const Case c : {Case{10 * Day, 5, 5}, Case{10 * Day, 2, 3}, Case{15 * Day, 3, 1}, Case{13 * Day, 4, 5},
                         // 14 days less a millisecond reads as 14.0 in single precision.
                         Case{14 * Day - 10'000, 2, 1}}) {
        model.LastWeeklyGeneratedTicks = now - c.since;
        model.WeekIndex = c.from;
        controller->WeeklyGenerate();
        EXPECT_EQ(model.WeekIndex, c.to) << c.since << " ticks from week " << c.from;
        // However long ago the old stamp was, the new one is this week's Monday midnight, not the
        // old stamp plus some weeks.
        EXPECT_EQ(model.LastWeeklyGeneratedTicks, At(2026, 12, 28));
        // Called directly, the weekly step leaves the daily stamp at zero. After Create the stamp
        // is already today's, because the daily step has followed.
        EXPECT_EQ(model.LastDailyGeneratedTicks, 0);
    }
    model.LastWeeklyGeneratedTicks = -5;
    model.WeekIndex = 4;
    controller->WeeklyGenerate();
    EXPECT_EQ(model.WeekIndex, 4) << "a negative stamp keeps the index";
}

TEST_F(TournamentWeekTest, TheWeekStartIsTheMondayBeforeASundayAndAMondaysOwnMidnight) {
    struct Case {
        std::int64_t now;
        std::int64_t start;
    };
    // Sunday is the edge: January 3 at 23:00 still belongs to the week that began six days
    // earlier, and one hour later the next week starts. A Monday at midnight is its own start, so
    // the boundary belongs to the new week.
    for (const Case c : {Case{At(2027, 1, 3, 23), At(2026, 12, 28)}, Case{At(2027, 1, 4), At(2027, 1, 4)},
                         Case{At(2027, 1, 4, 15), At(2027, 1, 4)}, Case{At(2026, 12, 30, 10), At(2026, 12, 28)}}) {
        EXPECT_EQ(TournamentTime::WeekStart(c.now), c.start) << Runtime::DateTime(c.now).ToString();
    }
}

TEST_F(TournamentWeekTest, ABotsRatingIsItsLastCurvePointBeforeTheTimeInMultiplesOfFive) {
    Tables([](MetagameData& data) { data.GameTournamentWeeklyTotalRatings = Totals(1, 47); });
    Controller& tournament = Create();
    const BotRatingRow single = Curve("X", 1, R"({"_ticks": 0, "_endlessRating": 10, "_ratingMultiplier": 0.5})");
    // The share of the weekly total is 0.5 x 47 = 23.5, which holds four whole fives, so 20 is
    // added to the fixed 10. The cut is made on the share, before the fixed part is added.
    EXPECT_EQ(tournament.GetBotRatingByTicks(single, 1), 30) << "10 + 5 x trunc(4.7)";
    // The last point stays in force however much later the time is; nothing is interpolated or run
    // out.
    EXPECT_EQ(tournament.GetBotRatingByTicks(single, 5 * Day), 30);
    EXPECT_EQ(tournament.GetBotRatingByTicks(single, 0), 0) << "no point lies before 0 ticks";

    const BotRatingRow two =
        Curve("X", 1,
              R"({"_ticks": 0, "_endlessRating": 0, "_ratingMultiplier": 0.1},
                 {"_ticks": 100, "_endlessRating": 20, "_ratingMultiplier": 0.2})");
    // At exactly 100 the second point does not count yet, so the first still applies: 0.1 x 47 =
    // 4.7 is less than one five. One tick later the second gives 9.4, one whole five, on top of
    // its 20.
    EXPECT_EQ(tournament.GetBotRatingByTicks(two, 100), 0) << "trunc(0.94) of the first point";
    EXPECT_EQ(tournament.GetBotRatingByTicks(two, 101), 25) << "20 + 5 x trunc(1.88)";

    model.WeekIndex = 2;
    // The fixed 10 is dropped as well: without a total the whole rating is 0, not just the share.
    EXPECT_EQ(tournament.GetBotRatingByTicks(single, 1), 0) << "no weekly total for week 2";
}

TEST_F(TournamentWeekTest, EightBotsFromThreeRowsGiveEachRowTwoAndTwoRowsAThirdOnDistinctCurves) {
    // Nine curves, three to each id: positions 0 to 2 are A, 3 to 5 are B and 6 to 8 are C.
    Tables([](MetagameData& data) {
        data.GameTournamentBotRatings.clear();
        for (const std::string id : {"A", "B", "C"})
            for (int curve = 0; curve < 3; ++curve)
                data.GameTournamentBotRatings.push_back(Curve(id, 100, Flat(curve)));
    });
    Controller& tournament = Create();
    const std::vector<BotRow> rows{Bot("A", 100), Bot("B", 100), Bot("C", 100)};
    // These point into the vector above, which must keep its size and outlive the calls.
    const std::vector<const BotRow*> pointers{&rows[0], &rows[1], &rows[2]};
    std::set<std::string> shortRows;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        *random = Runtime::Random(seed);
        // Emptied for each seed, so the checks below see this draw alone.
        model.Bots.clear();
        tournament.AddBots(pointers, 8);
        ASSERT_EQ(model.Bots.size(), 8u) << seed;
        // Grouping curve positions in sets exposes a repeat: the same curve drawn twice for one id
        // would collapse into one entry, and the sizes would no longer add up to 8.
        std::map<std::string, std::set<std::int32_t>> curves;
        for (const BotModel& bot : model.Bots) {
            curves[sample.tables->GameTournamentBotRatings[static_cast<std::size_t>(bot.Index)].Id()].insert(
                bot.Index);
            EXPECT_EQ(bot.Place, -1);
            EXPECT_EQ(bot.LastPlace, -1);
        }
        // A multiset, since which id ends up with two curves depends on the seed; only the spread
        // 2, 3, 3 is fixed.
        std::multiset<std::size_t> counts;
        for (const auto& [id, indexes] : curves) {
            counts.insert(indexes.size());
            if (indexes.size() == 2)
                shortRows.insert(id);
        }
        EXPECT_EQ(counts, (std::multiset<std::size_t>{2, 3, 3})) << "seed " << seed << ": repeats take other curves";
    }
    // Over twelve seeds at least two different ids must have been the short one. A fixed order of
    // rows would pass the spread check each time but fail here.
    EXPECT_GT(shortRows.size(), 1u) << "the row left with two is drawn";

    // Nothing wanted, and nothing to choose from, must both end quietly with no bot added.
    model.Bots.clear();
    tournament.AddBots(pointers, 0);
    tournament.AddBots({}, 4);
    EXPECT_TRUE(model.Bots.empty());
}

TEST_F(TournamentWeekTest, ARowAtTheCurrentPowerIsInBothSetsUnlessTheRangeIsZero) {
    Tables([](MetagameData& data) {
        // The base power is 150, so A stands exactly at it and Far, 250 above, lies outside a
        // range of 80. One bot is asked for on each side: with 80, A is drawn once as a weaker and
        // once as a stronger bot; with 0 it is drawn once.
        data.GameTournamentBots = {Bot("A", 150), Bot("Far", 400)};
        data.GameTournamentBotRatings = {Curve("A", 150, Flat(0)), Curve("Far", 400, Flat(0))};
        Setting(data, "GameTournamentLessPowerBotsCount", "1");
        Setting(data, "GameTournamentMorePowerBotsCount", "1");
    });
    for (const auto& [range, expected] : std::vector<std::pair<std::string, std::size_t>>{{"80", 2u}, {"0", 1u}}) {
        Setting(*sample.tables, "GameTournamentPowerRange", range);
        // A default model makes Create start a first week again and draw its bots under the range
        // just set.
        model = {};
        Create();
        ASSERT_EQ(model.Bots.size(), expected) << "range " << range;
        // A's only curve is at position 0, so both of its bots carry that index; a 1 would mean
        // that Far had been let in.
        for (const BotModel& bot : model.Bots)
            EXPECT_EQ(bot.Index, 0) << "range " << range;
    }
}

TEST_F(TournamentWeekTest, TheNextWeeksPowerIsThatOfTheBestBotTheRatingReached) {
    struct Case {
        std::int32_t rating;
        std::int32_t power;
    };
    Tables([](MetagameData& data) {
        data.GameTournamentBots = {Bot("Low", 200), Bot("High", 300)};
        data.GameTournamentBotRatings = {Curve("Low", 200, Flat(50)), Curve("High", 300, Flat(500))};
        Setting(data, "GameTournamentPowerRange", "0");
    });
    Create();
    // A rating of 100 has reached Low's 50 but not High's 500, giving power 200. Exactly 500
    // counts as reached and gives 300. With 10 no bot is reached and the power stays at 150.
    for (const Case c : {Case{100, 200}, Case{500, 300}, Case{10, 150}}) {
        model.CurrentPower = 150;
        // The power is judged by the bots already in the model, so they are put back for each case
        // together with the starting power. The third points past the two curves and must not
        // disturb the result.
        model.Bots = {Stored("a", 0), Stored("b", 1),
                      Stored("gone", 7)};
        SetRating(c.rating);
        controller->GenerateBots();
        EXPECT_EQ(model.CurrentPower, c.power) << "rating " << c.rating;
    }
}

TEST_F(TournamentWeekTest, TheRatingListPutsThePlayerFirstOnATieAndMovesPlacesOnlyWhenTheOrderChanges) {
    Tables([](MetagameData& data) {
        data.GameTournamentBotRatings = {Curve("A", 150, Flat(300)), Curve("B", 150, Flat(200)),
                                         Curve("C", 150, Flat(100))};
    });
    Create();
    // Stored out of rating order on purpose, so the expected list proves a sort. The model keeps
    // its own order, which is why a is found at Bots[1] further down.
    model.Bots = {Stored("c", 2), Stored("a", 0),
                  Stored("b", 1), Stored("shrunk", 99)};
    SetRating(200);
    // Asking for the list is not a plain read: the same call orders the lines and updates the
    // places in the model, so how often this runs matters to the checks.
    const auto names = [this] {
        std::vector<std::string> order;
        for (const GamerRatingInfo& line : controller->GetGamerRatingInfos())
            order.push_back(line.IsPlayer ? "player" : line.Name);
        return order;
    };
    // The ratings are 300, 200, 100 and, for the position outside the table, 0. The player's 200
    // equals b's and goes ahead of it.
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "player", "b", "c", "shrunk"}));
    const std::vector<GamerRatingInfo>& list = controller->GetGamerRatingInfos();
    EXPECT_EQ(&list, &controller->GetGamerRatingInfos()) << "one list object";
    EXPECT_EQ(list.back().Rating, 0) << "a bot whose curve left the table keeps its line";
    EXPECT_EQ(list[1].BotModelIndex, -1);
    EXPECT_EQ(list[1].CategoryType, CategoryType::Leaders);
    EXPECT_EQ(list[3].CategoryType, CategoryType::Middles) << "the fourth reward row";
    EXPECT_EQ(model.TournamentPlayerModel.Place, 1);
    EXPECT_EQ(model.TournamentPlayerModel.LastPlace, 1) << "a first place is its own last place";

    // With 400 the player passes a's 300. Both lines swap places, and each keeps the one it had
    // before as its last place: the player goes from 1 to 0, a from 0 to 1.
    SetRating(400);
    EXPECT_EQ(names(), (std::vector<std::string>{"player", "a", "b", "c", "shrunk"}));
    EXPECT_EQ(model.TournamentPlayerModel.Place, 0);
    EXPECT_EQ(model.TournamentPlayerModel.LastPlace, 1);
    EXPECT_EQ(model.Bots[1].Place, 1);
    EXPECT_EQ(model.Bots[1].LastPlace, 0);

    // A second call with nothing changed. If places were moved on regardless, the last place would
    // become equal to the place and the record of the swap would be lost.
    EXPECT_EQ(names(), (std::vector<std::string>{"player", "a", "b", "c", "shrunk"}));
    EXPECT_EQ(model.TournamentPlayerModel.LastPlace, 1) << "an unchanged order keeps the last places";
    EXPECT_EQ(model.Bots[1].LastPlace, 0);
    EXPECT_EQ(controller->GetGamerRatingInfos()[0].LastPlace, 1);
}

TEST_F(TournamentWeekTest, AWeekWithoutAHelperLeavesItEmptyAndSaysSoOnce) {
    Runtime::LogCapture log;
    // Retypes the helper items instead of removing them, so the rest of the item table stays as it
    // was but a search by type finds none.
    Tables([](MetagameData& data) {
        for (auto& item : data.GameItemsTable)
            if (item.GetItemType() == MetagameTablesData::ItemType::PlayerHelperItem)
                item.SetItemType(MetagameTablesData::ItemType::Unknown);
    });
    // A helper left from an earlier week, which must be cleared and not carried over when no new
    // one can be chosen.
    model.PlayerHelperID = "Helper_Wolf";
    Create();
    // The second weekly run after the one in Create; the message may still appear only once.
    controller->WeeklyGenerate();
    EXPECT_TRUE(model.PlayerHelperID.empty());
    std::size_t said = 0;
    for (const std::string& message : log.Messages())
        said += message.find("no player helper") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1u);
}

TEST_F(TournamentWeekTest, ClearGivesANewModelAndThePlayerDefaults) {
    Create();
    // Changes one value in the nested player model, one flag and one list, so that the comparison
    // with a new model covers a reset of each kind.
    model.TournamentPlayerModel.PlayerName = "Ivan";
    model.NeedEndlessMissionRefresh = true;
    model.FinishedSingleMissionIDs = {1};
    model.Clear();
    GameTournamentModel fresh;
    EXPECT_EQ(model, fresh);
    EXPECT_EQ(fresh.Mode, GameTournamentModel::ModeType::Unknown);
    EXPECT_EQ(fresh.TournamentPlayerModel.PlayerName, "Player");
    EXPECT_EQ(fresh.TournamentPlayerModel.IconID, "Icon_23");
    EXPECT_EQ(fresh.TournamentPlayerModel.FrameID, "Frame_12");
    EXPECT_EQ(fresh.TournamentPlayerModel.Place, -1);
    EXPECT_EQ(fresh.TournamentPlayerModel.LastPlace, -1);
}

} // namespace
} // namespace Metagame::Tournament::Testing
