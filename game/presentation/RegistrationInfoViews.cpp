/*
 * Holds three registration groups in one unit: damage numbers, battle info views and maps.
 * RegisterTypes calls them one after another in that order. They register types and one
 * scene-callable method but create no objects; those appear when a scene that names them is
 * loaded.
 */
#include "game/presentation/AttackCountPlayerProfile.h"
#include "game/presentation/BossEnemyBattleInfoView.h"
#include "game/presentation/DamageFly.h"
#include "game/presentation/DamageFlyGame.h"
#include "game/presentation/DamageFlyManager.h"
#include "game/presentation/DoorInfoView.h"
#include "game/presentation/EnemyBattleInfoView.h"
#include "game/presentation/Map.h"
#include "game/presentation/Minimap.h"
#include "game/presentation/PlayerBattleInfoView.h"
#include "game/presentation/RechargeableInfoView.h"
#include "game/presentation/RegistrationGroups.h"
#include "game/presentation/SpecialPlayerProfileView.h"
#include "game/presentation/VampirePlayerProfile.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/PersistentCall.h"

namespace Game::Presentation {

// Damage numbers: the manager, its labels and their world movers.
void RegisterDamageFlyTypes() {
    // The three work together but are separate components, so each needs its own entry.
    // DamageFlyGame comes from a different namespace than the other two.
    Engine::ComponentRegistry::Register<UI::Effects::DamageFlyManager>("DamageFlyManager");
    Engine::ComponentRegistry::Register<UI::Effects::DamageFly>("DamageFly");
    Engine::ComponentRegistry::Register<Game::Effects::DamageFly::DamageFlyGame>("DamageFlyGame");
}

// The battle info views: the hero's panel, enemy and boss widgets, door labels, trap bars, the hero's profiles.
void RegisterInfoViewTypes() {
    // PlayerBattleInfoView and the views after it are looked up by these strings, so a new view
    // class also needs a line here before a scene can use it.
    Engine::ComponentRegistry::Register<UI::PlayerBattleInfoView>("PlayerBattleInfoView");
    Engine::ComponentRegistry::Register<UI::EnemyBattleInfoView>("EnemyBattleInfoView");
    Engine::ComponentRegistry::Register<UI::BossEnemyBattleInfoView>("BossEnemyBattleInfoView");
    Engine::ComponentRegistry::Register<UI::DoorInfoView>("DoorInfoView");
    // Gets its trap through SetController after it is created; registering it sets up no link to a
    // trap.
    Engine::ComponentRegistry::Register<UI::RechargeableInfoView>("RechargeableInfoView");
    Engine::ComponentRegistry::Register<UI::PlayerProfiles::SpecialPlayerProfileView>("SpecialPlayerProfileView");
    Engine::ComponentRegistry::Register<UI::PlayerProfiles::AttackCountPlayerProfile>("AttackCountPlayerProfile");
    // The long namespace is not part of the registered name, which is the bare class name as for
    // the other profiles.
    Engine::ComponentRegistry::Register<Assets::Sources::UI::PlayerProfiles::VampirePlayerProfile>(
        "VampirePlayerProfile");
}

// The corner minimap and the full level map.
void RegisterMapTypes() {
    Engine::ComponentRegistry::Register<UI::Elements::Minimap>("Minimap");
    Engine::ComponentRegistry::Register<UI::Elements::Map>("Map");
    // Bound for the full map; the minimap has no scene-callable method registered here.
    Engine::UI::PersistentMethods::Register("SwitchMap", &UI::Elements::Map::SwitchMap);
}

} // namespace Game::Presentation
