/*
 * Fills the registries the mission depends on in one pass: the libraries register their own types
 * first, then this function adds three components of the game layer and the GameController methods
 * that stored button calls reach by name. The strings given here link code and data: a level,
 * template or button finds its class or method through them, whatever the C++ name is.
 */
#include "game/Registration.h"

#include "data/loading/Registration.h"
#include "game/EffectsManager.h"
#include "game/GameController.h"
#include "game/GameRewardEffect.h"
#include "game/buffs/Registration.h"
#include "game/level/traps/Registration.h"
#include "game/player/Registration.h"
#include "game/presentation/culling/Registration.h"
#include "game/presentation/effects/Registration.h"
#include "game/presentation/lighting/Registration.h"
#include "game/projectiles/Registration.h"
#include "game/tutorial/Registration.h"
#include "game/units/enemies/Registration.h"
#include "game/units/pets/Registration.h"
#include "platform/animation/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/PersistentCall.h"

namespace Game::Mission {

void RegisterTypes() {
    Data::Loading::RegisterTypes();
    Game::Player::RegisterTypes();
    Game::Projectiles::RegisterTypes();
    Game::Units::Enemies::RegisterTypes();
    Game::Units::Pets::RegisterTypes();
    // The level scenes hold traps and doors.
    Game::Traps::RegisterTypes();
    Game::Buffs::RegisterTypes();
    Game::Tutorial::RegisterTypes();
    // The level scenes' lights and light camera.
    HalvoLighting::RegisterTypes();
    FrustumCulling::RegisterTypes();
    // The post effects, graphics switches and colour baking tools.
    Game::Presentation::Effects::RegisterTypes();
    Engine::Animation::RegisterTypes();
    // The quoted name is the key files use for the component, so the class can be renamed freely,
    // but changing the string cuts off files saved with it.
    Engine::ComponentRegistry::Register<GameController>("GameController");
    Engine::ComponentRegistry::Register<Effects::GameRewardEffect>("GameRewardEffect");
    Engine::ComponentRegistry::Register<Effects::EffectsManager>("EffectsManager");
    // The result windows' buttons and the developer panel reach the mission's end through these.
    using Engine::UI::PersistentMethods;
    // Each entry pairs a stored method name with a member of GameController; another method meant
    // for a button needs its own entry here.
    PersistentMethods::Register("PreMissionFinish", &GameController::PreMissionFinish);
    PersistentMethods::Register("MissionFinishToMapScreen", &GameController::MissionFinishToMapScreen);
    PersistentMethods::Register("MissionFinishToTown", &GameController::MissionFinishToTown);
    PersistentMethods::Register("MissionFinishTournamentToMap", &GameController::MissionFinishTournamentToMap);
    PersistentMethods::Register("MissionFinishToStore", &GameController::MissionFinishToStore);
    PersistentMethods::Register("MissionFail", &GameController::MissionFail);
    PersistentMethods::Register("MissionExit", &GameController::MissionExit);
}

} // namespace Game::Mission
