/*
 * Holds compile-time text in three groups: event names, the parameter names sent with them and a
 * few fixed values. Nothing here runs or keeps state. All the constants share one type, so the
 * compiler cannot tell an event from a parameter or a value, and a mix-up still builds. Identifier
 * and text are independent: renaming an identifier stays inside the code, while editing the text
 * changes what is sent.
 */
#pragma once

#include <string_view>

namespace Data {
// The names of the game's analytics events and parameters, as the analytics back ends and their dashboards know
// them: fixed text, misspellings included. Senders take every name from here, and most add VersionParam =
// AnalyticsVersion last. Events are lower case with underscores, parameters PascalCase, with the exceptions below.
class TarvexAnalytics {
public:
    // The constants are static and are read as TarvexAnalytics::Name, so an instance holds no data
    // and is not needed to reach them.
    TarvexAnalytics() = default;

    // Events.
    static constexpr std::string_view PlayerLevelUpEvent = "player_level_up";
    // This and the next two events extend the text player_level_up, so a filter that matches by
    // prefix picks up all four. Compare the whole name to get the plain event alone.
    static constexpr std::string_view PlayerLevelUpUpgradeGoldEvent = "player_level_up_upgrade_gold";
    // The resource is part of the event name here, not a parameter, so a further resource would
    // need a constant of its own.
    static constexpr std::string_view PlayerLevelUpUpgradeMetalEvent = "player_level_up_upgrade_metal";
    static constexpr std::string_view PlayerLevelUpUpgradeHerbageEvent = "player_level_up_upgrade_herbage";
    static constexpr std::string_view MissionStartEvent = "mission_start";
    static constexpr std::string_view MissionCompleteEvent = "mission_complete";
    // A separate event beside mission_complete, whose text is a prefix of this one. The underscore
    // before the digit belongs to the name.
    static constexpr std::string_view MissionComplete2Event = "mission_complete_2";
    static constexpr std::string_view SpendResourcesBeforeMissionEvent = "spend_resources_before_mission";
    static constexpr std::string_view EarnItemEvent = "earn_item";
    static constexpr std::string_view SpendItemEvent = "spend_item";
    // Gems have their own earn and spend names beside earn_item and spend_item, so a count over
    // the item events does not include events sent under these.
    static constexpr std::string_view EarnGemsEvent = "earn_gems";
    static constexpr std::string_view SpendGemsEvent = "spend_gems";
    static constexpr std::string_view UnlockItemEvent = "unlock_item";
    static constexpr std::string_view FinishStoryDialogEvent = "finish_story_dialog";
    static constexpr std::string_view SessionPausedEvent = "session_paused";
    static constexpr std::string_view StartSecondSessionEvent = "start_second_session";
    // Start and end are two independent names. Nothing here ties them together, so matching a
    // start to its end is up to the code that sends or reads them.
    static constexpr std::string_view StartAdvertisingEvent = "start_advertising";
    static constexpr std::string_view EndAdvertisingEvent = "end_advertising";
    // Tutorial names put the subject first, while start_advertising puts the verb first, so a text
    // cannot be derived from one fixed word order.
    static constexpr std::string_view TutorialStartStepEvent = "tutorial_start_step";
    static constexpr std::string_view TutorialEndStepEvent = "tutorial_end_step";
    // The text begins with tutorial_complete, the full name of the next event, so the two are told
    // apart only by comparing whole names.
    static constexpr std::string_view TutorialCompleteLiteEvent = "tutorial_complete_lite";
    static constexpr std::string_view TutorialCompleteEvent = "tutorial_complete";
    static constexpr std::string_view BuyItemInStoreEvent = "buy_item_in_store";
    static constexpr std::string_view BuyItemInIAPStoreEvent = "buy_item_in_iap_store";
    // The text contains iap, which the identifier leaves out. Look for buy_item_in_iap_offers when
    // matching received events to this constant.
    static constexpr std::string_view BuyItemInOffersEvent = "buy_item_in_iap_offers";
    static constexpr std::string_view OfferAddedEvent = "offer_added";
    static constexpr std::string_view OfferSeenEvent = "offer_seen";
    static constexpr std::string_view OfferTryCompleteEvent = "offer_try_complete";
    static constexpr std::string_view OfferCompleteEvent = "offer_complete";
    // The text ends in revard although the identifier says Reward. The text is what gets sent, so
    // changing it would start a new event and split the old one's data.
    static constexpr std::string_view OfferTakeRewardEvent = "offer_take_revard";
    // Written with a double r, while the parameters resurect_index and resurect_price have a
    // single one. Copy each text as it stands instead of deriving one from another.
    static constexpr std::string_view ResurrectWithPriceEvent = "resurrect_with_price";
    static constexpr std::string_view PlayerHelperOperationEvent = "player_helper_operation";
    // The text itself ends in _event, as does the one for CheckSaveEvent. The other event texts
    // leave that suffix out.
    static constexpr std::string_view HaveSeenBigRacingEvent = "have_seen_big_racing_event";
    static constexpr std::string_view CheckSaveEvent = "check_save_event";
    // Identifier and text both have a single m in recomendation, here and in the next event, so a
    // search for the usual spelling finds neither.
    static constexpr std::string_view ShowSubscriptionRecomendationEvent = "show_subscription_recomendation";
    static constexpr std::string_view GotoSubscriptionRecomendationEvent = "goto_subscription_recomendation";
    static constexpr std::string_view HasSubscriptionEvent = "has_subscription";
    static constexpr std::string_view RateUsOffersEvent = "rate_us_offers";
    // The identifier is singular and the text plural, so the name to look for in received data is
    // remove_offers.
    static constexpr std::string_view RemoveOfferEvent = "remove_offers";
    static constexpr std::string_view CloseOffersEvent = "close_offers";
    // The identifier says result, the text says uri. The event is download_uri, while the bare uri
    // is a parameter name held by DownloadUriParam.
    static constexpr std::string_view DownloadResultEvent = "download_uri";
    // Not to be mixed up with response_status, which DownloadResponseStatus holds in the parameter
    // group: the event's name is download_status.
    static constexpr std::string_view DownloadResponseStatusEvent = "download_status";
    // The Assets part of this identifier and the next two is absent from the text, which goes
    // straight from download to start, done or break.
    static constexpr std::string_view DownloadAssetsStartEvent = "download_start";
    static constexpr std::string_view DownloadAssetsDoneEvent = "download_done";
    static constexpr std::string_view DownloadAssetsBreakEvent = "download_break";
    static constexpr std::string_view SaveGameEvent = "save_game";
    static constexpr std::string_view LoadGameEvent = "load_game";
    static constexpr std::string_view PlayerHelperStatisticsEvent = "player_helper_statistics";
    static constexpr std::string_view LotteryStatisticsEvent = "lottery_statistics";
    static constexpr std::string_view OpenEventUrlEvent = "open_event_url";
    static constexpr std::string_view IntroStatisticsEvent = "intro_statistics";
    static constexpr std::string_view FirstLoadEvent = "first_load";
    static constexpr std::string_view FinishTournamentEvent = "finish_tournament";
    static constexpr std::string_view TournamentSingleMissionRewardEvent = "tournament_single_mission_reward";
    // The text drops the Tournament part, here and for the frame event, so searching the sent
    // names for tournament misses both.
    static constexpr std::string_view TournamentIconStatisticsEvent = "icon_statistics";
    static constexpr std::string_view TournamentFrameStatisticsEvent = "frame_statistics";
    // The event open_screen and the parameter OpenScreen differ only in case and underscore. The
    // Event and Param suffixes on the identifiers keep them apart in code.
    static constexpr std::string_view OpenScreenEvent = "open_screen";
    static constexpr std::string_view OpenBattleScreenEvent = "open_battle_screen";
    // The only identifier in this group without the Event suffix. Its place and its lower-case
    // text are those of an event.
    static constexpr std::string_view HalvoUserModelException = "halvo_user_model_exception";

    // Parameters.
    static constexpr std::string_view HasItemParam = "HasItem";
    static constexpr std::string_view EquipItemParam = "EquipItem";
    static constexpr std::string_view LevelParam = "Level";
    static constexpr std::string_view PlayerLevelParam = "PlayerLevel";
    static constexpr std::string_view ReasonParam = "Reason";
    static constexpr std::string_view GemsParam = "Gems";
    static constexpr std::string_view GoldParam = "Gold";
    static constexpr std::string_view MetalParam = "Metal";
    static constexpr std::string_view HerbageParam = "Herbage";
    static constexpr std::string_view ScrollsParam = "Scrolls";
    static constexpr std::string_view DarkCristalsParam = "DarkCristals";
    static constexpr std::string_view PlayerHelpersParam = "PlayerHelpers";
    static constexpr std::string_view TicketsParam = "Tickets";
    // Each of the five chest kinds has a parameter of its own, so one event can carry several of
    // them side by side.
    static constexpr std::string_view ChestCommonParam = "ChestCommon";
    static constexpr std::string_view ChestUncommonParam = "ChestUncommon";
    static constexpr std::string_view ChestRareParam = "ChestRare";
    static constexpr std::string_view ChestEpicParam = "ChestEpic";
    static constexpr std::string_view ChestLegendaryParam = "ChestLegendary";
    static constexpr std::string_view BombCountParam = "BombCount";
    static constexpr std::string_view BombTypeParam = "BombType";
    static constexpr std::string_view PotionCountParam = "PotionCount";
    static constexpr std::string_view PotionTypeParam = "PotionType";
    static constexpr std::string_view StorageLevelParam = "StorageLevel";
    static constexpr std::string_view FermaLevelParam = "FermaLevel";
    static constexpr std::string_view MineLevelParam = "MineLevel";
    static constexpr std::string_view VersionParam = "Version";
    // Power has three hero-specific names besides the general HeroPower, so a chart built on
    // HeroPower does not pick up values sent under the other three.
    static constexpr std::string_view AleshaPowerParam = "AleshaPower";
    static constexpr std::string_view DobrynyaPowerParam = "DobrynyaPower";
    static constexpr std::string_view IlyaPowerParam = "IlyaPower";
    static constexpr std::string_view HeroPowerParam = "HeroPower";
    static constexpr std::string_view HeroIndexParam = "HeroIndex";
    static constexpr std::string_view ChestIndexParam = "ChestIndex";
    static constexpr std::string_view MissionCompleteTypeParam = "MissionCompleteType";
    static constexpr std::string_view MissionIDParam = "MissionID";
    static constexpr std::string_view MissionIndexParam = "MissionIndex";
    static constexpr std::string_view MissionTypeParam = "MissionType";
    static constexpr std::string_view GoldMaxParam = "GoldMax";
    static constexpr std::string_view GoldBagParam = "GoldBag";
    static constexpr std::string_view GoldEnemyParam = "GoldEnemy";
    static constexpr std::string_view GoldDestructibleParam = "GoldDestructible";
    static constexpr std::string_view ChestCountParam = "ChestCount";
    // Both identifier and text say Whit, here and in the next parameter. Anything that reads the
    // data has to use that same spelling.
    static constexpr std::string_view MissionWhitChestCountParam = "MissionWhitChestCount";
    static constexpr std::string_view MissionWhitChestItemIDParam = "MissionWhitChestItemID";
    // BaseItemID and ItemID are distinct names, so one event can carry both without one
    // overwriting the other.
    static constexpr std::string_view BaseItemIDParam = "BaseItemID";
    static constexpr std::string_view ItemIDParam = "ItemID";
    // For adverts the value is the text that ToString gives for an AdvertisingType, such as
    // AdsQuest, or Unknown for a number outside that enum.
    static constexpr std::string_view ItemTypeParam = "ItemType";
    static constexpr std::string_view ItemCountParam = "ItemCount";
    static constexpr std::string_view ItemTotalCountParam = "ItemTotalCount";
    static constexpr std::string_view TotalSuperAttackCountParam = "TotalSuperAttackCount";
    static constexpr std::string_view PickSuperAttackCountParam = "PickSuperAttackCount";
    static constexpr std::string_view UseSuperAttackCountParam = "UseSuperAttackCount";
    // Differs from the next parameter only by the Count ending. Both are plain text, so swapping
    // them is noticed in the data, not by the compiler.
    static constexpr std::string_view UsePlayerHelperCountParam = "UsePlayerHelperCount";
    static constexpr std::string_view UsePlayerHelperParam = "UsePlayerHelper";
    static constexpr std::string_view PickRollCountParam = "PickRollCount";
    static constexpr std::string_view UseRollCountParam = "UseRollCount";
    static constexpr std::string_view UseBombCountParam = "UseBombCount";
    static constexpr std::string_view UseHealCountParam = "UseHealCount";
    static constexpr std::string_view UseReviveCountParam = "UseReviveCount";
    static constexpr std::string_view EnemyDamageParam = "EnemyDamage";
    static constexpr std::string_view TrapDamageParam = "TrapDamage";
    static constexpr std::string_view FallDamageParam = "FallDamage";
    static constexpr std::string_view HelperDamageParam = "HelperDamage";
    static constexpr std::string_view UseAutoAttackParam = "UseAutoAttack";
    static constexpr std::string_view TournamentMissionEndlessParam = "TournamentMissionEndless";
    static constexpr std::string_view CardCountParam = "CardCount";
    static constexpr std::string_view PlayTimeParam = "PlayTime";
    // Plyer is spelt this way in identifier and text alike, so a search for Player does not lead
    // here.
    static constexpr std::string_view PayingPlyerTypeParam = "PayingPlyerType";
    static constexpr std::string_view RestartParam = "Restart";
    static constexpr std::string_view DialogIDParam = "DialogID";
    static constexpr std::string_view StartNewSessionParam = "StartNewSession";
    static constexpr std::string_view StartSessionTimeParam = "StartSessionTime";
    static constexpr std::string_view EndSessionTimeParam = "EndSessionTime";
    static constexpr std::string_view HasIAPPurchaseParam = "HasIAPPurchase";
    static constexpr std::string_view OpenScreenParam = "OpenScreen";
    static constexpr std::string_view FromScreenParam = "FromScreen";
    static constexpr std::string_view ResultParam = "Result";
    static constexpr std::string_view ResultReasonParam = "ResultReason";
    // The only parameter text that keeps the Param suffix: the name sent is InternetParam, not
    // Internet.
    static constexpr std::string_view InternetParam = "InternetParam";
    static constexpr std::string_view BonusGoldParam = "BonusGold";
    static constexpr std::string_view RevertItemsParam = "RevertItems";
    // The identifier says OfferItemID but the name sent is OfferID. The plain ItemID is a separate
    // parameter.
    static constexpr std::string_view OfferItemIDParam = "OfferID";
    // From here to ExceptionParam the texts are lower case, with underscores between words, unlike
    // the PascalCase parameters around them.
    static constexpr std::string_view ResurrectIndexParam = "resurect_index";
    static constexpr std::string_view ResurrectPriceParam = "resurect_price";
    static constexpr std::string_view DownloadUriParam = "uri";
    static constexpr std::string_view DownloadResponseCodeParam = "response_code";
    static constexpr std::string_view DownloadResponseErrorParam = "response_error";
    static constexpr std::string_view ExceptionParam = "exception";
    static constexpr std::string_view UpgradeItemCountParam = "UpgradeItemCount";
    static constexpr std::string_view Rare1ItemCountParam = "Rare1ItemCount";
    static constexpr std::string_view Rare2ItemCountParam = "Rare2ItemCount";
    static constexpr std::string_view Rare3ItemCountParam = "Rare3ItemCount";
    static constexpr std::string_view MaxLevelAbilitiesCountParam = "MaxLevelAbilitiesCount";
    static constexpr std::string_view OneSpinCountParam = "OneSpinCount";
    static constexpr std::string_view TenSpinCountParam = "TenSpinCount";
    // The levels are ten fixed names, not built from a number, so a level above 10 has no name
    // here. Matching by the prefix HelperAbilityLevel1 also catches HelperAbilityLevel10Count.
    static constexpr std::string_view HelperAbilityLevel1CountParam = "HelperAbilityLevel1Count";
    static constexpr std::string_view HelperAbilityLevel2CountParam = "HelperAbilityLevel2Count";
    static constexpr std::string_view HelperAbilityLevel3CountParam = "HelperAbilityLevel3Count";
    static constexpr std::string_view HelperAbilityLevel4CountParam = "HelperAbilityLevel4Count";
    static constexpr std::string_view HelperAbilityLevel5CountParam = "HelperAbilityLevel5Count";
    static constexpr std::string_view HelperAbilityLevel6CountParam = "HelperAbilityLevel6Count";
    static constexpr std::string_view HelperAbilityLevel7CountParam = "HelperAbilityLevel7Count";
    static constexpr std::string_view HelperAbilityLevel8CountParam = "HelperAbilityLevel8Count";
    static constexpr std::string_view HelperAbilityLevel9CountParam = "HelperAbilityLevel9Count";
    static constexpr std::string_view HelperAbilityLevel10CountParam = "HelperAbilityLevel10Count";
    static constexpr std::string_view PercentParam = "Percent";
    static constexpr std::string_view ModifiersIDParam = "ModifiersID";
    static constexpr std::string_view DifficultyParam = "Difficulty";
    // The download status report's own names; DownloadResponseCode is the same text as DownloadResponseCodeParam, so
    // an event carries only one of the two.
    static constexpr std::string_view DownloadResponseStatus = "response_status";
    static constexpr std::string_view DownloadResponseCode = "response_code";
    static constexpr std::string_view DownloadTime = "download_time";

    // Values.
    // The version of this naming scheme, sent as VersionParam.
    static constexpr std::string_view AnalyticsVersion = "0.0.8";
    // Values of ResultParam; the intro report also uses Success as a parameter name.
    static constexpr std::string_view Success = "Success";
    static constexpr std::string_view NoInternet = "NoInternet";
};

} // namespace Data
