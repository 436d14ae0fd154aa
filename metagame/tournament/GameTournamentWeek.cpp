/*
 * Sets up a tournament week and ranks the player against its bots. WeeklyGenerate moves the week
 * index, picks a helper, resets the rating currency and has GenerateBots choose opponents around
 * the current power. Bots store no rating: GetBotRatingByTicks derives it from the time elapsed in
 * the week and a curve row, which each bot refers to by index. GetGamerRatingInfos joins bots and
 * player into one sorted list and writes the places back to the model, where the next ranking and
 * the reward read them.
 */
#include "metagame/tournament/GameTournamentController.h"

#include "metagame/tournament/TournamentTime.h"

#include "data/inventory/Inventory.h"
#include "data/models/GameTournamentModel.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperData.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Metagame::Tournament {

namespace {

using MetagameTablesData::ItemType;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// While IsNotFullInitContent() holds, helpers whose bundle is not this one are left out of the
// weekly draw.
constexpr const char* DefaultBundle = "default";
// Keys into the settings table; each is read with a fallback of 0. With no bot counts set, a week
// therefore starts without bots.
constexpr std::string_view BaseRating = "GameTournamentBaseRating";
constexpr std::string_view BasePower = "GameTournamentBasePower";
constexpr std::string_view PowerRange = "GameTournamentPowerRange";
constexpr std::string_view MorePowerBotsCount = "GameTournamentMorePowerBotsCount";
constexpr std::string_view LessPowerBotsCount = "GameTournamentLessPowerBotsCount";

// The container must not be empty, since callers use the result as an index; each of them checks
// or guarantees that first.
template <class Rows> std::int32_t RandomIndex(Runtime::Random& random, const Rows& rows) {
    return random.Range(0, static_cast<int>(rows.size()));
}

} // namespace

// Starts the week that contains the present moment. The old week start is needed to choose the
// week index, so it is overwritten after that step.
void GameTournamentController::WeeklyGenerate() {
    const std::int64_t now = TournamentTime::Now();
    if (_model->LastWeeklyGeneratedTicks == 0) {
        _model->WeekIndex = 1;
    } else if (_model->LastWeeklyGeneratedTicks > 0) {
        const float days = TournamentTime::WholeDays(_model->LastWeeklyGeneratedTicks, now);
        // Fewer than 14 whole days since the last start means no week was skipped: returning on
        // day 9 moves index 2 to 3, up to the cap. Returning on day 15 starts over at 1.
        _model->WeekIndex = days < 14.0f ? std::min(_model->WeekIndex + 1, LAST_INDEX_WEEK) : 1;
    }

    std::vector<InventoryItem*> helpers = _inventory->GetItemsByType(ItemType::PlayerHelperItem);
    if (_metagameData->IsNotFullInitContent()) {
        // A helper is also dropped when its item row is missing or holds another kind of data,
        // because its bundle cannot then be read.
        std::erase_if(helpers, [this](const InventoryItem* helper) {
            const GameItem* item = _metagameData->GetGameItem(helper->ID());
            const auto* row = item ? dynamic_cast<const MetagameTablesData::PlayerHelpers::PlayerHelperData*>(
                                         item->GetItemData())
                                   : nullptr;
            return !row || row->AssetBundle() != DefaultBundle;
        });
    }
    if (helpers.empty()) {
        // A week without a helper still runs; its helper missions then ask for none.
        _model->PlayerHelperID.clear();
        // The flag limits the warning to one, however many weeks this controller generates without
        // a helper.
        if (!_reportedNoHelper)
            Runtime::Log::Warning("GameTournamentController: no player helper to give the week; it has none");
        _reportedNoHelper = true;
    } else {
        _model->PlayerHelperID = helpers[static_cast<std::size_t>(RandomIndex(random(), helpers))]->ID();
    }

    // Stores the Monday midnight and not the present moment, so weeks end on the calendar. A
    // player arriving on Thursday at 15:00 has 3 days and 9 hours left, not a full week.
    _model->LastWeeklyGeneratedTicks = TournamentTime::WeekStart(now);

    // The whole count is taken away before the base is added, so nothing carries over: with a base
    // of 100, a rating of 340 becomes 100.
    if (auto* rating = _inventory->GetItemByCurrencyType(CurrencyType::TournamentRating)) {
        _inventory->RemoveItem(rating, rating->Count(), Reason::ResetTournament);
        _inventory->AddItem(rating, _metagameData->GetSettingIntParametr(BaseRating, 0),
                            Reason::ResetTournament);
    }

    GenerateBots();

    // -1 means not ranked yet. The first ranking then uses the new place as the last place too, so
    // the player does not appear to have moved.
    _model->TournamentPlayerModel.Place = -1;
    _model->TournamentPlayerModel.LastPlace = -1;
    _model->LastDailyGeneratedTicks = 0;
    // Ends the take that led here, so that the next finished week can be offered.
    _rewardTaking = false;
}

// Sets the power level first and then draws bots around it. Existing bots must be read before the
// list is cleared, because their power and rating decide the level.
void GameTournamentController::GenerateBots() {
    const auto& ratingRows = _metagameData->GameTournamentBotRatings;
    if (!_model->Bots.empty()) {
        const std::int64_t elapsed = ElapsedWeekTicks();
        _powerRatingInfos.clear();
        for (const BotModel& bot : _model->Bots) {
            // Saved bots refer to curve rows by index, and the table may have become shorter
            // since; such a bot has no say in the level.
            if (bot.Index < 0 || static_cast<std::size_t>(bot.Index) >= ratingRows.size())
                continue;
            const BotRatingRow& row = ratingRows[static_cast<std::size_t>(bot.Index)];
            _powerRatingInfos.push_back({row.Power(), GetBotRatingByTicks(row, elapsed)});
        }
        std::stable_sort(_powerRatingInfos.begin(), _powerRatingInfos.end(),
                         [](const PowerRatingInfo& a, const PowerRatingInfo& b) { return a.Rating < b.Rating; });
        const std::int32_t playerRating = _inventory->GetCarrencyCount(CurrencyType::TournamentRating, 0);
        // Walks down from the highest rating to the first bot the player has reached. With bots
        // rated 50, 80 and 120 and a player at 100, the bot at 80 decides. The maximum keeps the
        // level from falling: its power of 20 raises a level of 15 but leaves 25 alone. If no bot
        // is reached, the level stays.
        for (auto it = _powerRatingInfos.rbegin(); it != _powerRatingInfos.rend(); ++it) {
            if (it->Rating <= playerRating) {
                _model->CurrentPower = std::max(it->Power, _model->CurrentPower);
                break;
            }
        }
    } else {
        _model->CurrentPower = _metagameData->GetSettingIntParametr(BasePower, 0);
    }

    const std::int32_t range = _metagameData->GetSettingIntParametr(PowerRange, 0);
    const std::int32_t more = _metagameData->GetSettingIntParametr(MorePowerBotsCount, 0);
    const std::int32_t less = _metagameData->GetSettingIntParametr(LessPowerBotsCount, 0);
    const std::int32_t power = _model->CurrentPower;

    _model->Bots.clear();
    std::vector<const BotRow*> lower;
    std::vector<const BotRow*> upper;
    // The lower band includes both ends, the upper one leaves out its far end. With power 100 and
    // range 20, rows at 80 and 100 go to lower, rows at 100 and 119 to upper, and 120 to neither.
    // A row at exactly the current power is in both.
    for (const BotRow& row : _metagameData->GameTournamentBots) {
        if (power - range <= row.Power() && row.Power() <= power)
            lower.push_back(&row);
        if (power <= row.Power() && row.Power() < power + range)
            upper.push_back(&row);
    }
    AddBots(lower, less);
    AddBots(upper, more);
}

// Spreads count bots evenly over the rows: each row is used count / n times, and the remainder
// goes to different rows chosen at random. For 7 bots and 3 rows, each row is used twice and one
// of them a third time.
void GameTournamentController::AddBots(const std::vector<const BotRow*>& rows, std::int32_t count) {
    const auto n = static_cast<std::int32_t>(rows.size());
    if (count <= 0 || n == 0)
        return;
    const std::int32_t passes = count / n;
    const std::int32_t rest = count - passes * n;

    std::vector<std::int32_t> positions;
    if (rest > 0) {
        for (std::int32_t i = 0; i < n; ++i)
            positions.push_back(i);
        // Starting from all positions and removing random ones leaves exactly rest positions with
        // no duplicates among them.
        while (static_cast<std::int32_t>(positions.size()) > rest)
            positions.erase(positions.begin() + RandomIndex(random(), positions));
    }
    for (std::int32_t pass = 0; pass < passes; ++pass)
        for (std::int32_t i = 0; i < n; ++i)
            positions.push_back(i);
    // Brings equal positions together, so the candidates built for a row last through all of its
    // repeats.
    std::sort(positions.begin(), positions.end());

    const auto& ratingRows = _metagameData->GameTournamentBotRatings;
    const auto& names = _metagameData->GameTournamentBotNames;
    const auto& frames = _metagameData->GameTournamentFrames;
    const auto& icons = _metagameData->GameTournamentIcons;
    std::vector<std::int32_t> candidates;
    // No position is -1, so the first pass through the loop builds its candidates.
    std::int32_t previous = -1;
    for (const std::int32_t position : positions) {
        if (position != previous) {
            candidates.clear();
            for (std::size_t i = 0; i < ratingRows.size(); ++i)
                if (ratingRows[i].Id() == rows[static_cast<std::size_t>(position)]->Id())
                    candidates.push_back(static_cast<std::int32_t>(i));
            previous = position;
        }
        // Each bot uses up one curve of its row, so repeats of a row within this call get
        // different curves. A row with two curves that is used three times yields two bots, and
        // the total falls short of count.
        if (candidates.empty())
            continue;
        const std::int32_t pick = RandomIndex(random(), candidates);
        BotModel bot;
        // Points into the bot rating table, not the bot table, since the curve is what later gives
        // the rating.
        bot.Index = candidates[static_cast<std::size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        if (!names.empty())
            bot.Name = names[static_cast<std::size_t>(RandomIndex(random(), names))].Name();
        if (!frames.empty())
            bot.Frame = frames[static_cast<std::size_t>(RandomIndex(random(), frames))].Id();
        if (!icons.empty())
            bot.Icon = icons[static_cast<std::size_t>(RandomIndex(random(), icons))].Id();
        _model->Bots.push_back(std::move(bot));
    }
}

// The rating moves in steps: the latest curve entry before the given time applies, without
// blending into the next. This needs entries in ascending time order. Before the first entry, or
// when the week index has no total row, the rating is 0.
std::int32_t GameTournamentController::GetBotRatingByTicks(const BotRatingRow& ratingRow, std::int64_t ticks) const {
    const auto& curve = ratingRow.TimeRatingData();
    const auto entry = std::find_if(curve.rbegin(), curve.rend(), [ticks](const auto& e) { return e.Ticks() < ticks; });
    if (entry == curve.rend())
        return 0;
    const auto& totals = _metagameData->GameTournamentWeeklyTotalRatings;
    const auto total = std::find_if(totals.begin(), totals.end(),
                                    [this](const auto& row) { return row.WeekIndex() == _model->WeekIndex; });
    if (total == totals.end())
        return 0;
    // The bot's part of the week's total, measured in rounding steps; cutting off its fraction
    // makes the part a multiple of ROUND_RATING_VALUE. With a step of 10, a multiplier of 0.5, a
    // total of 250 and an endless rating of 3, the share 12.5 becomes 12 and the rating is 123.
    const float share = entry->RatingMultiplier() * static_cast<float>(total->Rating()) /
                        static_cast<float>(ROUND_RATING_VALUE);
    const float rating = static_cast<float>(entry->EndlessRating()) +
                         static_cast<float>(ROUND_RATING_VALUE) * std::trunc(share);
    return static_cast<std::int32_t>(rating);
}

// Returns a reference to a member that the next call rebuilds, so callers should not hold on to
// its lines. Besides building the list, it may update the places stored in the model.
const std::vector<GamerRatingInfo>& GameTournamentController::GetGamerRatingInfos() {
    _gamerRatingInfos.clear();
    FillBotsInfo();
    FillPlayerInfo();
    // Highest rating first, with the player ahead of bots on a tie. Bots with equal ratings keep
    // their model order because the sort is stable, so ties do not shuffle between calls.
    std::stable_sort(_gamerRatingInfos.begin(), _gamerRatingInfos.end(),
                     [](const GamerRatingInfo& a, const GamerRatingInfo& b) {
                         if (a.Rating != b.Rating)
                             return a.Rating > b.Rating;
                         return a.IsPlayer && !b.IsPlayer;
                     });
    const auto& rewards = _metagameData->GameTournamentWeeklyRewards;
    bool changed = false;
    // Positions covered by a reward row decide whether the ranking has changed. One mismatch there
    // renumbers the whole list; otherwise the stored places and last places stay as they are.
    for (std::size_t i = 0; i < rewards.size() && i < _gamerRatingInfos.size(); ++i) {
        GamerRatingInfo& line = _gamerRatingInfos[i];
        line.CategoryType = rewards[i].GetCategoryType();
        if (line.Place != static_cast<std::int32_t>(i))
            changed = true;
    }
    if (!changed)
        return _gamerRatingInfos;
    for (std::size_t i = 0; i < _gamerRatingInfos.size(); ++i) {
        GamerRatingInfo& line = _gamerRatingInfos[i];
        const auto place = static_cast<std::int32_t>(i);
        // Points at the player's places by default and is redirected for a bot, so the update
        // below is written once for both.
        std::int32_t* modelPlace = &_model->TournamentPlayerModel.Place;
        std::int32_t* modelLastPlace = &_model->TournamentPlayerModel.LastPlace;
        if (!line.IsPlayer) {
            BotModel& bot = _model->Bots[static_cast<std::size_t>(line.BotModelIndex)];
            modelPlace = &bot.Place;
            modelLastPlace = &bot.LastPlace;
        }
        *modelLastPlace = *modelPlace == -1 ? place : *modelPlace;
        *modelPlace = place;
        // The line is a copy of the model's data, so it needs the new values as well. Going from
        // place 4 to 2 gives a last place of 4 and a place of 2.
        line.LastPlace = *modelLastPlace;
        line.Place = place;
    }
    return _gamerRatingInfos;
}

void GameTournamentController::FillBotsInfo() {
    // Read once before the loop, so that all bots are rated at the same moment.
    const std::int64_t elapsed = ElapsedWeekTicks();
    const auto& ratingRows = _metagameData->GameTournamentBotRatings;
    for (std::size_t i = 0; i < _model->Bots.size(); ++i) {
        const BotModel& bot = _model->Bots[i];
        GamerRatingInfo line;
        line.Name = bot.Name;
        line.IconID = bot.Icon;
        line.FrameID = bot.Frame;
        // A bot whose curve left the table after a content update keeps its line without rating.
        if (bot.Index >= 0 && static_cast<std::size_t>(bot.Index) < ratingRows.size())
            line.Rating = GetBotRatingByTicks(ratingRows[static_cast<std::size_t>(bot.Index)], elapsed);
        line.Place = bot.Place;
        line.LastPlace = bot.LastPlace;
        // Sorting moves the lines but not the bots, so this index is the way back to the bot's
        // model when places are written.
        line.BotModelIndex = static_cast<std::int32_t>(i);
        FillChestInfo(line);
        _gamerRatingInfos.push_back(std::move(line));
    }
}

// Adds the player in the same form as the bots, but with the rating taken from the inventory's
// currency instead of a curve. The BotModelIndex of -1 must not be used as an index; IsPlayer is
// checked first.
void GameTournamentController::FillPlayerInfo() {
    const GameTournamentPlayerModel& player = _model->TournamentPlayerModel;
    GamerRatingInfo line;
    line.Name = player.PlayerName;
    line.IconID = player.IconID;
    line.FrameID = player.FrameID;
    line.Rating = _inventory->GetCarrencyCount(CurrencyType::TournamentRating, 0);
    line.Place = player.Place;
    line.LastPlace = player.LastPlace;
    line.BotModelIndex = -1;
    line.IsPlayer = true;
    FillChestInfo(line);
    _gamerRatingInfos.push_back(std::move(line));
}

} // namespace Metagame::Tournament
