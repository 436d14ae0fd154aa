/*
 * Binds the enemies' classes to their registered names, in separate registries for components,
 * animator state behaviours, tree tasks, assets and tree variable kinds. RegisterTypes is the
 * entry: it runs the registrations of the libraries below, registers the enemy with its settings
 * and sensors, then calls the spawn and tree group and last the boss group. Apart from
 * EventSenderStateBehavior, which supplies its own TypeName, the names are string literals without
 * namespaces, so renaming a class does not change the name it is registered under.
 */
#include "game/units/enemies/Registration.h"

#include "game/player/Registration.h"
#include "game/projectiles/Registration.h"
#include "game/shared/CameraCulledObject.h"
#include "game/units/Registration.h"
#include "game/units/TargetType.h"
#include "game/units/enemies/BaseEnemySetting.h"
#include "game/units/enemies/BehaviorActions.h"
#include "game/units/enemies/BehaviorConditions.h"
#include "game/units/enemies/BunnySuperAttackController.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/EnemySettings.h"
#include "game/units/enemies/EnemySuperAttackTicketController.h"
#include "game/units/enemies/EntBossAttack.h"
#include "game/units/enemies/EventSenderStateBehavior.h"
#include "game/units/enemies/FootChecker.h"
#include "game/units/enemies/MoveChecker.h"
#include "game/units/enemies/RegistrationGroups.h"
#include "game/units/enemies/SpawnPoint.h"
#include "game/units/weapons/Registration.h"
#include "platform/animation/Registration.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/behaviour/Registration.h"
#include "platform/behaviour/TaskRegistry.h"
#include "platform/behaviour/VariableKinds.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"
#include "platform/skeleton/Registration.h"

namespace Game::Units::Enemies {
namespace {

// Spawn points, tickets and the trees' own tasks.
void RegisterSpawnAndTreeTypes() {
    Engine::ComponentRegistry::Register<SpawnPoint>("SpawnPoint");
    // Enemies add it to themselves; traps, above them, too.
    Engine::ComponentRegistry::Register<GameCamera::CameraCulledObject>("CameraCulledObject");
    Engine::ComponentRegistry::Register<EnemySuperAttackTicketController>("EnemySuperAttackTicketController");
    // The bunnies' super attack and the phase events their and the boss's animator states send.
    Engine::ComponentRegistry::Register<SuperAttack::BunnySuperAttackController>("BunnySuperAttackController");
    // Goes to the state machine registry, not the component one, because it sits on animator
    // states and not on scene objects.
    Engine::StateMachineBehaviour::Register<SuperAttack::EventSenderStateBehavior>(
        SuperAttack::EventSenderStateBehavior::TypeName);

    using Engine::Behaviour::TaskRegistry;
    namespace Actions = Behaviors::Actions;
    // Tasks from the Actions namespace. Tasks are listed by hand, so a new task class needs its
    // own line to be registered.
    TaskRegistry::Register<Actions::SetIntValue>("SetIntValue");
    TaskRegistry::Register<Actions::SetValue>("SetValue");
    TaskRegistry::Register<Actions::MoveFromTarget>("MoveFromTarget");
    TaskRegistry::Register<Actions::BunnySuperAttack>("BunnySuperAttack");

    namespace Conditions = Behaviors::Conditions;
    // Tasks from the Conditions namespace. Attack, Move and LookAtTarget read like actions but are
    // defined there, and both groups share one registry, so the registered name does not tell
    // which group a task belongs to.
    TaskRegistry::Register<Conditions::Idle>("Idle");
    TaskRegistry::Register<Conditions::Attack>("Attack");
    TaskRegistry::Register<Conditions::RangeAttack>("RangeAttack");
    TaskRegistry::Register<Conditions::TutorialEntBossAttack>("TutorialEntBossAttack");
    TaskRegistry::Register<Conditions::EntBossAttack>("EntBossAttack");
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
    // A further library whose types the enemies build on belongs in this block, ahead of the
    // enemies' own types.
    Game::Player::RegisterTypes();
    Game::Projectiles::RegisterTypes();
    Game::Units::RegisterTypes();
    Game::Units::Weapons::RegisterTypes();
    Engine::Animation::RegisterTypes();
    Engine::Behaviour::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::Skeleton::RegisterTypes();

    // The enemy, its settings and sensors.
    Engine::ComponentRegistry::Register<EnemyController>("EnemyController");
    Engine::ComponentRegistry::Register<EnemySettings>("EnemySettings");
    Engine::ComponentRegistry::Register<Checkers::MoveChecker>("MoveChecker");
    Engine::ComponentRegistry::Register<Checkers::FootChecker>("FootChecker");
    // An asset type, so it is registered with Resources; EnemySettings above, despite the similar
    // name, is a component.
    Engine::Resources::RegisterType<BaseEnemySetting>("BaseEnemySetting");
    // Lets a behaviour tree hold a variable of type Units::TargetType.
    Engine::Behaviour::VariableKinds::Register<Units::TargetType>("TargetType");

    RegisterSpawnAndTreeTypes();

    // Defined in RegistrationBoss.cpp, which keeps the boss components' field readers out of this
    // unit; the boss's tree tasks are registered with the other tasks above.
    RegisterBossTypes();
}

} // namespace Game::Units::Enemies
