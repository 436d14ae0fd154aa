#pragma once

namespace Game {
class GameModifiers;
class MissionProgressModel;
} // namespace Game
namespace Game::Player {
class IGUIController;
} // namespace Game::Player
namespace Metagame {
class GameProgressModel;
struct GameTournamentModel;
} // namespace Metagame
namespace Metagame::Inventory {
class Inventory;
} // namespace Metagame::Inventory
namespace Metagame::MetagameTablesData {
class MetagameData;
} // namespace Metagame::MetagameTablesData

namespace Game::GameModes {

class IModeGameController;

// What a mode works with, handed over by the mission controller when it asks for the mode. The mode keeps it for
// its whole life and owns none of the objects; any of them may be missing.
struct CreateModeInfo {
    CreateModeInfo(IModeGameController* gameController, Game::MissionProgressModel* missionProgressModel,
                   Metagame::MetagameTablesData::MetagameData* metagameData, Metagame::Inventory::Inventory* inventory,
                   Metagame::GameProgressModel* gameProgressModel, Metagame::GameTournamentModel* gameTournamentModel,
                   Game::GameModifiers* gameModifiers, Game::Player::IGUIController* guiController)
        : GameController(gameController)
        , MissionProgressModel(missionProgressModel)
        , MetagameData(metagameData)
        , Inventory(inventory)
        , GameProgressModel(gameProgressModel)
        , GameTournamentModel(gameTournamentModel)
        , GameModifiers(gameModifiers)
        , GUIController(guiController) {}

    // The mission controller.
    IModeGameController* GameController;
    Game::MissionProgressModel* MissionProgressModel;
    Metagame::MetagameTablesData::MetagameData* MetagameData;
    Metagame::Inventory::Inventory* Inventory;
    Metagame::GameProgressModel* GameProgressModel;
    Metagame::GameTournamentModel* GameTournamentModel;
    // The mission's multipliers, set by the mode.
    Game::GameModifiers* GameModifiers;
    // The HUD facade.
    Game::Player::IGUIController* GUIController;
};

} // namespace Game::GameModes
