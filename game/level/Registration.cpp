/*
 * Fills the engine's name tables so that level objects can be created from data by name. It first
 * calls the registrations of the platform and game modules these objects build on, then adds the
 * level's own components, one data asset and the methods that scene events may call. It keeps no
 * flag of its own, so a repeated call goes through each line again and a new entry must tolerate
 * that.
 */
#include "game/level/Registration.h"

#include "core/adapters/Registration.h"
#include "core/patterns/Registration.h"
#include "game/level/BeamStopCollider.h"
#include "game/level/Destructible.h"
#include "game/level/ExplosionPlatform.h"
#include "game/level/LevelContext.h"
#include "game/level/LevelFinish.h"
#include "game/level/LevelModel.h"
#include "game/level/PhysicsSwitcher.h"
#include "game/level/PlatformAttacher.h"
#include "game/level/PlatformMover.h"
#include "game/level/Reward.h"
#include "game/level/RewardObject.h"
#include "game/level/RewardSpawnPoint.h"
#include "game/level/SuperAttackAltar.h"
#include "game/units/Registration.h"
#include "platform/animation/Registration.h"
#include "platform/audio/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"
#include "platform/tween/Registration.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Registration.h"
#include "ui/metagame/Registration.h"

namespace Game::Level {

void RegisterTypes() {
    // One call to this function is enough for a scene that mixes level objects with bodies,
    // renderers, tweens and units.
    Engine::Physics2D::RegisterTypes();
    Engine::Animation::RegisterTypes();
    Engine::Audio::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::Tween::RegisterTypes();
    Engine::UI::RegisterTypes();
    Halvo::Core::Adapters::RegisterTypes();
    Halvo::Game::Patterns::RegisterTypes();
    ::UI::Metagame::RegisterTypes();
    Game::Units::RegisterTypes();

    // The string is the name looked up in scene data; a class may be renamed or moved to another
    // namespace as long as its string stays.
    Engine::ComponentRegistry::Register<Platforms::PlatformMover>("PlatformMover");
    Engine::ComponentRegistry::Register<Assets::Sources::Game::Platforms::PlatformAttacher>("PlatformAttacher");
    Engine::ComponentRegistry::Register<BeamStopCollider>("BeamStopCollider");
    Engine::ComponentRegistry::Register<Platforms::ExplosionPlatform>("ExplosionPlatform");
    Engine::ComponentRegistry::Register<Platforms::PhysicsSwitcher>("PhysicsSwitcher");
    // Events stored in data hold a method name, and this ties that name to the member function to
    // call.
    Engine::UI::PersistentMethods::Register("SetPhysicsEnabled", &Platforms::PhysicsSwitcher::SetPhysicsEnabled);

    // LevelModel is a data asset, not a component, so it goes to Resources; LevelContext, which
    // refers to it, is registered as a component.
    Engine::Resources::RegisterType<LevelModel>("LevelModel");
    Engine::ComponentRegistry::Register<LevelContext>("LevelContext");
    Engine::ComponentRegistry::Register<LevelFinish>("LevelFinish");
    Engine::ComponentRegistry::Register<Reward>("Reward");
    Engine::ComponentRegistry::Register<RewardObject>("RewardObject");
    Engine::ComponentRegistry::Register<RewardSpawnPoint>("RewardSpawnPoint");
    Engine::ComponentRegistry::Register<SuperAttackAltar>("SuperAttackAltar");
    Engine::ComponentRegistry::Register<Destructibles::Destructible>("Destructible");
    // The string carries no class name; the member pointer supplies the class.
    Engine::UI::PersistentMethods::Register("AddEnemy", &RewardObject::AddEnemy);
    Engine::UI::PersistentMethods::Register("RemoveEnemy", &RewardObject::RemoveEnemy);
}

} // namespace Game::Level
