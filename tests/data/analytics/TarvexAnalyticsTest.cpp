/*
 * Pins the text of analytics events, parameters and values, and checks that the parameters of one
 * large report do not collide. The first test compares properties with hand-written strings, so a
 * change of spelling in the data class fails here even if it looks like a correction. The second
 * compares properties with each other, because two different properties may hold the same text and
 * would then clash when added to one event.
 */
#include "data/analytics/TarvexAnalytics.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace Data {
namespace {

using T = TarvexAnalytics;

// One row of the name table: the property as written in code, the text it holds, and the text it
// must hold. The first is used for the failure message.
struct NameCase {
    std::string_view property;
    std::string_view name;
    std::string_view expected;
};

// Takes the property once and uses it twice, as quoted text for the message and as the value read
// from the class, so the label cannot drift from the property being checked. It is undefined after
// the test to keep such a short macro name from reaching later code.
#define NAME(property, expected)                                                                                       \
    NameCase {                                                                                                         \
#property, T::property, expected                                                                               \
    }

// Names derived from the property names, the ones that break the rules, and the misspellings the dashboards know.
TEST(TarvexAnalyticsTest, NamesAreTheTextTheBackEndsKnow) {
    // The expected strings are spelled out and not computed from the property names, since a
    // computed name could not express exceptions such as "offer_take_revard" or "resurect_index".
    // DownloadResponseCodeParam and DownloadResponseCode both hold "response_code", so those two
    // cannot go on the same event. Similar names can also differ in text:
    // DownloadResponseStatusEvent is "download_status" while DownloadResponseStatus is
    // "response_status".
    const NameCase cases[] = {
        // Events: words of the property name without "Event", lower case, "_" between; a run of capitals is one word.
        NAME(PlayerLevelUpEvent, "player_level_up"),
        NAME(PlayerLevelUpUpgradeGoldEvent, "player_level_up_upgrade_gold"),
        NAME(SpendResourcesBeforeMissionEvent, "spend_resources_before_mission"),
        NAME(BuyItemInIAPStoreEvent, "buy_item_in_iap_store"),
        NAME(ShowSubscriptionRecomendationEvent, "show_subscription_recomendation"),
        NAME(TournamentSingleMissionRewardEvent, "tournament_single_mission_reward"),
        NAME(OpenBattleScreenEvent, "open_battle_screen"),
        // Events that break the rule.
        NAME(MissionComplete2Event, "mission_complete_2"),
        NAME(BuyItemInOffersEvent, "buy_item_in_iap_offers"),
        NAME(OfferTakeRewardEvent, "offer_take_revard"),
        NAME(HaveSeenBigRacingEvent, "have_seen_big_racing_event"),
        NAME(CheckSaveEvent, "check_save_event"),
        NAME(RemoveOfferEvent, "remove_offers"),
        NAME(DownloadResultEvent, "download_uri"),
        NAME(DownloadResponseStatusEvent, "download_status"),
        NAME(DownloadAssetsStartEvent, "download_start"),
        NAME(DownloadAssetsDoneEvent, "download_done"),
        NAME(DownloadAssetsBreakEvent, "download_break"),
        NAME(TournamentIconStatisticsEvent, "icon_statistics"),
        NAME(TournamentFrameStatisticsEvent, "frame_statistics"),
        NAME(HalvoUserModelException, "halvo_user_model_exception"),
        // Parameters: the property name without "Param", letter case kept.
        NAME(PlayerLevelParam, "PlayerLevel"),
        NAME(MissionIDParam, "MissionID"),
        NAME(HasIAPPurchaseParam, "HasIAPPurchase"),
        NAME(HelperAbilityLevel1CountParam, "HelperAbilityLevel1Count"),
        NAME(HelperAbilityLevel10CountParam, "HelperAbilityLevel10Count"),
        NAME(DarkCristalsParam, "DarkCristals"),
        NAME(FermaLevelParam, "FermaLevel"),
        NAME(PayingPlyerTypeParam, "PayingPlyerType"),
        NAME(MissionWhitChestCountParam, "MissionWhitChestCount"),
        NAME(MissionWhitChestItemIDParam, "MissionWhitChestItemID"),
        NAME(VersionParam, "Version"),
        // Parameters that break the rule.
        NAME(InternetParam, "InternetParam"),
        NAME(OfferItemIDParam, "OfferID"),
        NAME(ResurrectIndexParam, "resurect_index"),
        NAME(ResurrectPriceParam, "resurect_price"),
        NAME(DownloadUriParam, "uri"),
        NAME(DownloadResponseCodeParam, "response_code"),
        NAME(DownloadResponseErrorParam, "response_error"),
        NAME(ExceptionParam, "exception"),
        NAME(DownloadResponseStatus, "response_status"),
        NAME(DownloadResponseCode, "response_code"),
        NAME(DownloadTime, "download_time"),
        // Values.
        NAME(AnalyticsVersion, "0.0.8"),
        NAME(Success, "Success"),
        NAME(NoInternet, "NoInternet"),
    };
    for (const NameCase& c : cases) {
        // A non-fatal check, so one run lists all the names that differ, each with its property.
        EXPECT_EQ(c.name, c.expected) << c.property;
    }
}

#undef NAME

// The facade refuses a parameter name added twice to one event, so the mission-end report, which carries the most
// parameters, must not hold two properties of the same text.
TEST(TarvexAnalyticsTest, TheMissionEndParametersAreDistinct) {
    // A parameter newly added to the mission-end report belongs in this list too, as the check
    // covers just what is listed. The array size follows from its entries, so no count has to be
    // updated.
    const std::string_view missionEnd[] = {
        T::MissionIDParam,
        T::MissionTypeParam,
        T::MissionCompleteTypeParam,
        T::DifficultyParam,
        T::ModifiersIDParam,
        T::PlayerLevelParam,
        T::PayingPlyerTypeParam,
        T::HasIAPPurchaseParam,
        T::HeroIndexParam,
        T::HeroPowerParam,
        T::GoldParam,
        T::GoldMaxParam,
        T::GoldBagParam,
        T::GoldEnemyParam,
        T::GoldDestructibleParam,
        T::BonusGoldParam,
        T::GemsParam,
        T::ChestCountParam,
        T::MissionWhitChestCountParam,
        T::MissionWhitChestItemIDParam,
        T::ItemIDParam,
        T::ItemCountParam,
        T::ReasonParam,
        T::RevertItemsParam,
        T::TotalSuperAttackCountParam,
        T::PickSuperAttackCountParam,
        T::UseSuperAttackCountParam,
        T::PickRollCountParam,
        T::UseRollCountParam,
        T::UseBombCountParam,
        T::UseHealCountParam,
        T::UseReviveCountParam,
        T::UsePlayerHelperParam,
        T::UsePlayerHelperCountParam,
        T::UseAutoAttackParam,
        T::EnemyDamageParam,
        T::TrapDamageParam,
        T::FallDamageParam,
        T::HelperDamageParam,
        T::TournamentMissionEndlessParam,
        T::PlayTimeParam,
        T::VersionParam,
    };
    // The set compares string views by their characters and not by address, so two properties with
    // equal text fall together into one entry.
    const std::set<std::string_view> distinct(std::begin(missionEnd), std::end(missionEnd));
    // The 42 listed parameters must give 42 distinct texts; one repeated text would leave 41.
    EXPECT_EQ(distinct.size(), std::size(missionEnd));
}

} // namespace
} // namespace Data
