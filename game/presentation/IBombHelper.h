#pragma once

#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"

namespace UI {

// A bomb target on the HUD: while aiming it shows a marker whose tap throws the bomb at the target. Implemented by
// the enemy and boss info views (battle info views, issue P3).
class IBombHelper {
public:
    // Throws the bomb at a world position.
    using UseBombAction = Runtime::Delegate<void(Engine::Vector3)>;

    virtual ~IBombHelper() = default;
    virtual void EnableBombAiming(bool enable, UseBombAction useAction) = 0;
    // The marker's tap: the use action with the target's world position.
    virtual void OnUseBomb() = 0;
};

} // namespace UI
