#pragma once

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Inventory {
class Inventory;
}

namespace Game::Player {
class Player;
}

namespace Game::Tutorial {

// What the tutorial's init actions use of the mission controller. Implemented by the mission flow's GameController.
class ITutorialGameController {
public:
    virtual ~ITutorialGameController() = default;
    // The configuration tables; none in a mission started without them.
    virtual const Metagame::MetagameTablesData::MetagameData* GetMetagameData() const = 0;
    // None when the mission runs without an inventory.
    virtual Metagame::Inventory::Inventory* GetInventory() = 0;
    // None before the hero is spawned.
    virtual Player::Player* GetCurrentPlayer() const = 0;
};

} // namespace Game::Tutorial
