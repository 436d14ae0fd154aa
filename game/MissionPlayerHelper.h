#pragma once

#include "game/buffs/ILevelBuff.h"
#include "game/player/Player.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Delegate.h"

namespace Game {
class MissionProgressModel;
}

namespace Game::Buffs {
class IAbilityFactory;
class IBuffHelper;
} // namespace Game::Buffs

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::MetagameTablesData::InventoryItems {
class InventoryItem;
}

namespace Game {

// The player helper of the mission: which helper item goes into battle, and its ability built for the hero with
// the HUD's helper button bound to it.
class MissionPlayerHelper {
public:
    // What the choice and the set-up read; any part may be none.
    struct Sources {
        Metagame::Inventory::Inventory* inventory = nullptr;
        Metagame::MetagameTablesData::MetagameData* tables = nullptr;
        MissionProgressModel* mission = nullptr;
        bool tournament = false;
    };

    // In a tournament battle naming a helper, that item; otherwise the first equipped helper item; none without.
    static Metagame::MetagameTablesData::InventoryItems::InventoryItem* GetPlayerHelperItem(const Sources& sources);

    // Builds the ability on the hero and binds the HUD's helper button to it; switches the button off when the
    // helper item, its level row, its ability item or the ability row is missing, or no ability is built.
    void SetUp(Player::Player& hero, const Sources& sources, Player::IGUIController* gui,
               Buffs::IAbilityFactory* abilityFactory, Buffs::IBuffHelper& buffHelper,
               Runtime::Delegate<void(const Player::SuperAttackInfo&)> refreshPlayerHelperInfo);

    // A helper charge landed: the hero gets it; nothing before the set-up succeeded.
    void ChangePlayerHelperCount();
    // None until the set-up built one.
    Buffs::ILevelBuff* ability() const { return _ability.Get(); }

private:
    Engine::ObjectRef<Player::Player> _hero;
    Engine::ObjectRef<Buffs::ILevelBuff> _ability;
};

} // namespace Game
