#pragma once

#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"

#include <string>

namespace Game::Units::Enemies::EntBoss {

// What the HUD's boss panel reads of a boss. Implemented by the bosses' controllers.
class IBossEnemyProfileInfo {
public:
    // The boss's health as a fraction of its total.
    using ReceiveDamageAction = Runtime::Delegate<void(float)>;

    virtual ~IBossEnemyProfileInfo() = default;

    virtual bool ShowHealthBar() = 0;
    virtual float GetCurrentHealthPoint() const = 0;
    virtual float GetTotalHealthPoint() const = 0;
    // The localisation term of the boss's name.
    virtual std::string GetLocalizedName() const = 0;
    // Where a bomb hits the boss now; none while no part can be hit.
    virtual Engine::Transform* GetBombTransform() const = 0;
    virtual void RegisterReceiveDamageAction(const ReceiveDamageAction& action) = 0;
    virtual void UnregisterReceiveDamageAction(const ReceiveDamageAction& action) = 0;
};

} // namespace Game::Units::Enemies::EntBoss
