/*
 * Picks the helper item for the battle, follows it through the tables to an ability row, has the
 * factory build the ability on the hero and hands the HUD callbacks that use it. SetUp fills the
 * hero and ability references that ChangePlayerHelperCount depends on. The HUD callbacks carry
 * references of their own and don't go through this object.
 */
#include "game/MissionPlayerHelper.h"

#include "data/global/MissionProgressModel.h"
#include "data/inventory/Inventory.h"
#include "data/models/InventoryItem.h"
#include "data/models/ItemType.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperAbilityData.h"
#include "data/tables/PlayerHelperData.h"
#include "game/buffs/IAbilityFactory.h"
#include "game/buffs/IBuffHelper.h"
#include "game/shared/IGUIController.h"
#include "platform/runtime/Log.h"
#include "ui/utils/IActivatorHelper.h"
#include "ui/utils/PlayerHelperViewInfo.h"

#include <algorithm>
#include <functional>

namespace Game {

namespace {

using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperData;

// The item's row for the level its count gives, as the row type; none when anything is missing.
template <class Row>
const Row* LevelRow(const Metagame::MetagameTablesData::MetagameData& tables, const InventoryItem* item) {
    if (!item)
        return nullptr;
    const auto* gameItem = tables.GetGameItem(item->ID());
    // The cast gives null for a row of another type, so a mismatched item is treated like a
    // missing one.
    return gameItem ? dynamic_cast<const Row*>(gameItem->GetItemData(item->Count())) : nullptr;
}

} // namespace

InventoryItem* MissionPlayerHelper::GetPlayerHelperItem(const Sources& sources) {
    if (!sources.inventory)
        return nullptr;
    const std::vector<InventoryItem*> helpers = sources.inventory->GetItemsByType(ItemType::PlayerHelperItem);
    const std::string* chosen =
        sources.tournament && sources.mission ? &sources.mission->MissionTournamentModel.PlayerHelperID : nullptr;
    if (chosen && !chosen->empty()) {
        const auto found = std::find_if(helpers.begin(), helpers.end(),
                                        [chosen](const InventoryItem* item) { return item && item->ID() == *chosen; });
        // A named helper that isn't among the items gives none, with no fallback to the equipped
        // one; that search runs only when there is no tournament, no mission or an empty name.
        return found == helpers.end() ? nullptr : *found;
    }
    const auto equipped =
        std::find_if(helpers.begin(), helpers.end(), [](const InventoryItem* item) { return item && item->Equiped(); });
    return equipped == helpers.end() ? nullptr : *equipped;
}

void MissionPlayerHelper::SetUp(Player::Player& hero, const Sources& sources, Player::IGUIController* gui,
                                Buffs::IAbilityFactory* abilityFactory, Buffs::IBuffHelper& buffHelper,
                                Runtime::Delegate<void(const Player::SuperAttackInfo&)> refreshPlayerHelperInfo) {
    const auto switchOff = [gui] {
        if (gui)
            gui->EnablePlayerHelper(false);
    };
    if (!sources.tables || !sources.inventory) {
        switchOff();
        return;
    }
    const PlayerHelperData* helperRow = LevelRow<PlayerHelperData>(*sources.tables, GetPlayerHelperItem(sources));
    const InventoryItem* abilityItem =
        helperRow ? sources.inventory->GetItem(helperRow->PlayerHelperAbilityID()) : nullptr;
    const PlayerHelperAbilityData* abilityRow = LevelRow<PlayerHelperAbilityData>(*sources.tables, abilityItem);
    // Null here covers each earlier miss, because LevelRow turns a null item into a null row. Past
    // this check helperRow is set too, which the icon taken from it below relies on.
    if (!abilityRow) {
        switchOff();
        return;
    }
    Buffs::ILevelBuff* ability =
        abilityFactory ? abilityFactory->Create(hero.sceneObject(), *abilityRow, buffHelper) : nullptr;
    if (!ability) {
        Runtime::Log::Warning("GameController: no ability is built for the player helper ability '" + abilityRow->ID() +
                              "'; the helper button stays off");
        switchOff();
        return;
    }
    // Stored only once the ability exists, so a set-up that fails leaves both references as they
    // were.
    _hero = &hero;
    _ability = ability;
    if (refreshPlayerHelperInfo)
        hero.SetRefreshPlayerHelperInfoAction(std::move(refreshPlayerHelperInfo));
    // Without a HUD the hero and the ability stay bound, so helper charges still reach the hero.
    if (!gui)
        return;
    gui->EnablePlayerHelper(true);
    // The callbacks capture references instead of raw pointers and look the object up at each
    // call, so a press after the hero or the ability is gone does nothing.
    Engine::ObjectRef<Player::Player> heroRef(&hero);
    Engine::ObjectRef<Buffs::ILevelBuff> abilityRef(ability);
    gui->InitPlayerHelper(PlayerHelperViewInfo(
        helperRow->BattleIconSprite(),
        [heroRef, abilityRef](UI::Utils::IActivatorHelper& activator) {
            Buffs::ILevelBuff* used = abilityRef.Get();
            if (!used)
                return;
            // Set before Apply, so the action is already in place if the ability triggers it at
            // once.
            activator.SetApplyAction([heroRef] {
                if (Player::Player* user = heroRef.Get())
                    user->UsePlayerHelper();
            });
            used->Apply(&activator);
        },
        [abilityRef](UI::Utils::IActivatorHelper& activator) {
            if (Buffs::ILevelBuff* used = abilityRef.Get())
                used->Cancel(&activator);
        },
        ability->GetCooldownTime(),
        [abilityRef](std::function<void()> finish) {
            // With the ability gone, the HUD's finish callback is dropped and never called from
            // here.
            if (Buffs::ILevelBuff* used = abilityRef.Get())
                used->SetFinishCallback(Runtime::Delegate<void()>(std::move(finish)));
        }));
}

void MissionPlayerHelper::ChangePlayerHelperCount() {
    if (_ability.Get())
        if (Player::Player* hero = _hero.Get())
            hero->AddChangePlayerHelperCount();
}

} // namespace Game
