#pragma once

#include "data/tables/HeroType.h"
#include "platform/runtime/Delegate.h"

namespace Engine {
class Transform;
}

namespace Game::Units::Enemies {
class EnemyController;
}

namespace Game::Buffs {

// What the mission controller offers the abilities. Implemented by the mission flow's GameController; the effect
// settings asset comes with the abilities (issue E2).
class IBuffHelper {
public:
    using RegistorEnemyAction = Runtime::Delegate<void(Game::Units::Enemies::EnemyController*)>;

    virtual ~IBuffHelper() = default;
    // The mission's hero.
    virtual Metagame::HeroType GetHeroType() = 0;
    // The HUD layer of full-screen ability effects; none without a HUD.
    virtual Engine::Transform* GetScreenEffectTransform() = 0;
    // The mission's mode calls it with every enemy it spawns; a second registration replaces the first.
    virtual void RegisterEnemyAction(RegistorEnemyAction registorEnemyAction) = 0;
};

} // namespace Game::Buffs
