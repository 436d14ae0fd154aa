#pragma once

#include "game/shared/ChangeLevelType.h"
#include "game/shared/CompleteDirectionType.h"

#include "data/inventory/InventoryItemSet.h"
#include "data/models/Price.h"
#include "data/tables/LoaderWrapper.h"
#include "data/tables/MissionType.h"
#include "platform/runtime/Delegate.h"

#include <cstdint>
#include <memory>

namespace Metagame {
class ChestFillingInfo;
} // namespace Metagame

namespace Game {

// The win window's input, filled by the mission controller's win step. The controller names it as its own nested
// type.
struct MissionFinishedInfo {
    // Gold granted by this win (0 for tournament battles).
    std::int32_t Gold = 0;
    std::int32_t bonusCurrency = 0;
    // The advert bonus: extra gold, or the emeralds of the emerald offer.
    std::int32_t bonusCount = 0;
    // Grants the bonus once the player has watched the advert.
    Runtime::Delegate<void()> TakeBonus;
    bool Chest = false;
    std::shared_ptr<Metagame::MetagameTablesData::SpriteLoaderWrapper> ChestIcon;
    // For the chest's info pop-up.
    std::shared_ptr<Metagame::ChestFillingInfo> ChestFillingInfo;
    // The experience bar's start and end, relative to the shown level.
    std::int32_t ExperienceOld = 0;
    std::int32_t ExperienceNew = 0;
    std::int32_t Level = 0;
    // Experience needed for the shown level's bar.
    std::int32_t TotalExpInNewLevel = 0;
    Game::ChangeLevelType ChangeLevelType = Game::ChangeLevelType::NoChangeLevel;
    bool AdvertisingEnable = false;
    // The extra currencies granted.
    Metagame::Price EventReward;
    // The player holds the no-adverts perk: the bonus comes without an advert.
    bool AdvertisingSkiped = false;
    bool NeedShowInterstitialAds = false;
    Game::CompleteDirectionType CompleteDirectionType = Game::CompleteDirectionType::ToMap;
    bool TournamentFinished = false;
    Metagame::Price TournamentReward;
    bool MissionEndless = false;
    bool ShowSubscriptionRecomendation = false;
    // The advert bonus is the emerald offer instead of extra gold.
    bool ShowEmeraldOffer = false;
    Metagame::MissionType MissionType = Metagame::MissionType::Story;
    // Raids: the items drawn from the raid chest.
    Metagame::Inventory::InventoryItemSet RaidChestItems;
};

} // namespace Game
