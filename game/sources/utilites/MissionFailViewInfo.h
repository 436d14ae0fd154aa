#pragma once

#include "data/models/InventoryItem.h"
#include "game/sources/utilites/ISpriteLoader.h"
#include "game/sources/utilites/ItemRevertInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Assets::Sources::Game::Utilites {

// What the mission fail window shows, filled by the hero when it dies: advert and subscription choices and the
// consumables spent in the mission, which the window offers to give back.
class MissionFailViewInfo {
public:
    using InventoryItem = ::Metagame::MetagameTablesData::InventoryItems::InventoryItem;

    // Nothing when revertCount < 1. Otherwise a slot whose action adds revertCount to `inventoryItem` and then runs
    // `additionAction` when set. The slot refers to `inventoryItem`, which must outlive this info (the inventory's
    // entries live for the run; this info lives for the mission).
    void AddItem(std::shared_ptr<ISpriteLoader> loader, InventoryItem& inventoryItem, std::int32_t revertCount,
                 std::function<void()> additionAction);
    static void Revert(InventoryItem& inventoryItem, std::int32_t count);

    bool ShowSubscriptionRecomendation = false;
    bool AdvertisingEnable = false;
    bool AdvertisingSkip = false;
    bool NeedShowInterstitialAds = false;
    bool IsTournamentMode = false;
    std::vector<ItemRevertInfo> ItemRevertInfos;
};

} // namespace Assets::Sources::Game::Utilites
