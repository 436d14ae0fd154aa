/*
 * Makes the hero's types, and the types of the libraries it uses, findable by a string name. One
 * function does it all: it first runs the other libraries' own registration functions, then fills
 * four engine registries with the hero's entries. Components go to the component registry, the
 * super-attack animator hook to the state machine behaviours, the ground action to the methods
 * that UI-style events can call, and the settings model to the resource types. The code keeps no
 * state of its own; the result lives in those registries.
 */
#include "game/player/Registration.h"

#include "data/tables/Registration.h"
#include "game/hooks/Registration.h"
#include "game/level/Registration.h"
#include "game/player/AttackChecker.h"
#include "game/player/BaseChecker.h"
#include "game/player/BeamChecker.h"
#include "game/player/BeamStopChecker.h"
#include "game/player/CameraTargetOffset.h"
#include "game/player/ChangerTextureTest.h"
#include "game/player/ExtraSettingsPlayer.h"
#include "game/player/GroundChecker.h"
#include "game/player/HangChecker.h"
#include "game/player/HangDropChecker.h"
#include "game/player/HealEffect.h"
#include "game/player/HeroAnimationEventsReciever.h"
#include "game/player/OnGroundChecker.h"
#include "game/player/PhysicsController.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSettingsModel.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/player/ResurrectEffect.h"
#include "game/player/RollStopChecker.h"
#include "game/player/SuperAttackBehaviour.h"
#include "game/player/UnitsCollider.h"
#include "game/player/WallChecker.h"
#include "game/units/Registration.h"
#include "game/units/weapons/Registration.h"
#include "game/utilites/Registration.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"
#include "platform/skeleton/Registration.h"
#include "platform/terrain/Registration.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Registration.h"

namespace Game::Player {

void RegisterTypes() {
    // The hero's libraries come first, each through its own function, so a caller needs just this
    // one call to have the hero and what it works with registered. A library the hero newly
    // depends on belongs in this group.
    Metagame::MetagameTablesData::RegisterTypes();
    Game::Hooks::RegisterTypes();
    Game::Level::RegisterTypes();
    Game::Units::RegisterTypes();
    Game::Utilites::RegisterTypes();
    Game::Units::Weapons::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::Skeleton::RegisterTypes();
    Engine::Terrain::RegisterTypes();
    Engine::UI::RegisterTypes();
    // The string is the key by which level and template files name the component, and it is
    // independent of the C++ name. Renaming a class therefore must leave its string alone, or
    // files that hold the old name no longer match. A new component needs both its header above
    // and a line here.
    Engine::ComponentRegistry::Register<Player>("Player");
    Engine::ComponentRegistry::Register<PlayerController>("PlayerController");
    Engine::ComponentRegistry::Register<PlayerSpawnPoint>("PlayerSpawnPoint");
    Engine::ComponentRegistry::Register<PhysicsController>("PhysicsController");
    Engine::ComponentRegistry::Register<GroundChecker>("GroundChecker");
    Engine::ComponentRegistry::Register<OnGroundChecker>("OnGroundChecker");
    Engine::ComponentRegistry::Register<WallChecker>("WallChecker");
    Engine::ComponentRegistry::Register<BeamChecker>("BeamChecker");
    Engine::ComponentRegistry::Register<BeamStopChecker>("BeamStopChecker");
    Engine::ComponentRegistry::Register<AttackChecker>("AttackChecker");
    Engine::ComponentRegistry::Register<BaseChecker>("BaseChecker");
    Engine::ComponentRegistry::Register<RollStopChecker>("RollStopChecker");
    Engine::ComponentRegistry::Register<HangDropChecker>("HangDropChecker");
    Engine::ComponentRegistry::Register<UnitsCollider>("UnitsCollider");
    Engine::ComponentRegistry::Register<HangChecker>("HangChecker");
    Engine::ComponentRegistry::Register<HeroAnimationEventsReciever>("HeroAnimationEventsReciever");
    // The hero's presentation.
    Engine::ComponentRegistry::Register<Effects::ResurrectEffect>("ResurrectEffect");
    // The key leaves out the namespace: Effects::HealEffect is known as "HealEffect" alone. Short
    // names therefore have to differ across namespaces, since two types of the same name would ask
    // for the same key.
    Engine::ComponentRegistry::Register<Effects::HealEffect>("HealEffect");
    Engine::ComponentRegistry::Register<ExtraSettingsPlayer>("ExtraSettingsPlayer");
    Engine::ComponentRegistry::Register<CameraTargetOffset>("CameraTargetOffset");
    Engine::ComponentRegistry::Register<ChangerTextureTest>("ChangerTextureTest");
    // This type is a StateMachineBehaviour, attached to an animator state and not to an object, so
    // it goes to a registry separate from the components. Its key also drops the namespace, here
    // AnimationUtils.
    Engine::StateMachineBehaviour::Register<AnimationUtils::SuperAttackBehaviour>("SuperAttackBehaviour");
    // The on-ground sensor's event calls it.
    Engine::UI::PersistentMethods::Register("OnGroundAction", &Player::OnGroundAction);
    // The heroes' settings assets.
    Engine::Resources::RegisterType<PlayerSettingsModel>("PlayerSettingsModel");
}

} // namespace Game::Player
