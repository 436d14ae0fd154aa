#include "game/units/enemies/Registration.h"

#include "game/player/Registration.h"
#include "game/units/Registration.h"
#include "game/units/TargetType.h"
#include "game/units/enemies/BehaviorActions.h"
#include "game/units/enemies/BehaviorConditions.h"
#include "game/units/enemies/EnemySuperAttackTicketController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "game/units/weapons/Registration.h"
#include "platform/behaviour/Registration.h"
#include "platform/behaviour/TaskRegistry.h"
#include "platform/behaviour/VariableKinds.h"
#include "platform/engine/ComponentRegistration.h"

namespace Game::Units::Enemies {
namespace {

// Spawn points, tickets and the trees' tasks.
void RegisterSpawnAndTreeTypes() {
    Engine::ComponentRegistry::Register<SpawnPoint>("SpawnPoint");
    Engine::ComponentRegistry::Register<EnemySuperAttackTicketController>("EnemySuperAttackTicketController");

    using Engine::Behaviour::TaskRegistry;
    Engine::Behaviour::VariableKinds::Register<TargetType>("TargetType");

    namespace Actions = Behaviors::Actions;
    TaskRegistry::Register<Actions::SetIntValue>("SetIntValue");
    TaskRegistry::Register<Actions::SetValue>("SetValue");
    TaskRegistry::Register<Actions::MoveFromTarget>("MoveFromTarget");
    TaskRegistry::Register<Actions::BunnySuperAttack>("BunnySuperAttack");

    namespace Conditions = Behaviors::Conditions;
    TaskRegistry::Register<Conditions::Idle>("Idle");
    TaskRegistry::Register<Conditions::Attack>("Attack");
    TaskRegistry::Register<Conditions::RangeAttack>("RangeAttack");
    TaskRegistry::Register<Conditions::TutorialEntBossAttack>("TutorialEntBossAttack");
    TaskRegistry::Register<Conditions::WaitAttack>("WaitAttack");
    TaskRegistry::Register<Conditions::Move>("Move");
    TaskRegistry::Register<Conditions::MoveToTarget>("MoveToTarget");
    TaskRegistry::Register<Conditions::LookAtTarget>("LookAtTarget");
    TaskRegistry::Register<Conditions::CanAttack>("CanAttack");
    TaskRegistry::Register<Conditions::CheckHasDamage>("CheckHasDamage");
    TaskRegistry::Register<Conditions::CheckTargetType>("CheckTargetType");
    TaskRegistry::Register<Conditions::CheckValue>("CheckValue");
    TaskRegistry::Register<Conditions::DistanceToTarget>("DistanceToTarget");
    TaskRegistry::Register<Conditions::HasTarget>("HasTarget");
    TaskRegistry::Register<Conditions::LookAtDamager>("LookAtDamager");
    TaskRegistry::Register<Conditions::SeeTarget>("SeeTarget");
    TaskRegistry::Register<Conditions::SeeDoubleSideTarget>("SeeDoubleSideTarget");
}

} // namespace

void RegisterTypes() {
    Engine::Behaviour::RegisterTypes();
    Game::Units::RegisterTypes();
    Game::Units::Weapons::RegisterTypes();
    Game::Player::RegisterTypes();
    RegisterSpawnAndTreeTypes();
}

} // namespace Game::Units::Enemies
