#include "game/level/traps/Registration.h"

#include "game/level/Registration.h"
#include "game/level/traps/AnimationTrap.h"
#include "game/level/traps/AxeDisableCollider.h"
#include "game/level/traps/BaseTrap.h"
#include "game/level/traps/DoorTrap.h"
#include "game/level/traps/DoorsActivator.h"
#include "game/level/traps/GroupSimpleTraps.h"
#include "game/level/traps/KapkanTrap.h"
#include "game/level/traps/LevelTrap.h"
#include "game/level/traps/SimpleTrap.h"
#include "game/level/traps/ThrowTrap.h"
#include "game/units/enemies/Registration.h"
#include "game/utilites/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/PersistentCall.h"

namespace Game::Traps {

void RegisterTypes() {
    Game::Units::Enemies::RegisterTypes();
    Game::Level::RegisterTypes();
    Game::Utilites::RegisterTypes();

    Engine::ComponentRegistry::Register<BaseTrap>("BaseTrap");
    Engine::ComponentRegistry::Register<LevelTrap>("LevelTrap");
    Engine::ComponentRegistry::Register<SimpleTrap>("SimpleTrap");
    Engine::ComponentRegistry::Register<GroupSimpleTraps>("GroupSimpleTraps");
    Engine::ComponentRegistry::Register<AnimationTrap>("AnimationTrap");
    Engine::ComponentRegistry::Register<KapkanTrap>("KapkanTrap");
    Engine::ComponentRegistry::Register<ThrowTrap>("ThrowTrap");
    Engine::ComponentRegistry::Register<AxeDisableCollider>("AxeDisableCollider");
    Engine::ComponentRegistry::Register<DoorTrap>("DoorTrap");
    Engine::ComponentRegistry::Register<DoorsActivator>("DoorsActivator");

    using Engine::UI::PersistentMethods;
    PersistentMethods::Register("PlayAnimation", &AnimationTrap::PlayAnimation);
    PersistentMethods::Register("PlayAnimationLoop", &AnimationTrap::PlayAnimationLoop);
    PersistentMethods::Register("PlayAnimation", &ThrowTrap::PlayAnimation);
    PersistentMethods::Register("SpawnProjectile", &ThrowTrap::SpawnProjectile);
    PersistentMethods::Register("EnableCollider", &AxeDisableCollider::EnableCollider);
    PersistentMethods::Register("Close", &DoorTrap::Close);
    PersistentMethods::Register("Open", &DoorTrap::Open);
    PersistentMethods::Register("SetLeftState", &DoorTrap::SetLeftState);
    PersistentMethods::Register("UnsetLeftState", &DoorTrap::UnsetLeftState);
    PersistentMethods::Register("SetRightState", &DoorTrap::SetRightState);
    PersistentMethods::Register("UnsetRightState", &DoorTrap::UnsetRightState);
}

} // namespace Game::Traps
