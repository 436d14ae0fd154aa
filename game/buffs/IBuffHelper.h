#pragma once

#include "data/models/HeroType.h"
#include "platform/runtime/Delegate.h"

namespace Engine {
class Transform;
}

namespace Game::Units::Enemies {
class EnemyController;
}

namespace Game::Buffs {

class BuffEffectsSettings;

// What the mission controller offers the abilities. Implemented by the mission flow's GameController.
class IBuffHelper {
public:
    using RegistorEnemyAction = Runtime::Delegate<void(Game::Units::Enemies::EnemyController*)>;

    virtual ~IBuffHelper() = default;
    // The mission's effect settings of the abilities; none: the abilities run without visuals.
    virtual BuffEffectsSettings* GetBuffEffectSettings() = 0;
    // The mission's hero.
    virtual Metagame::HeroType GetHeroType() = 0;
    // The HUD layer of full-screen ability effects; none without a HUD.
    virtual Engine::Transform* GetScreenEffectTransform() = 0;
    // The mission's mode calls it with every enemy it spawns; a second registration replaces the first.
    virtual void RegisterEnemyAction(RegistorEnemyAction registorEnemyAction) = 0;
};

} // namespace Game::Buffs
