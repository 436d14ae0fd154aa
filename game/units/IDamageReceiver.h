#pragma once

#include "game/units/ChangeHPInfo.h"
#include "game/units/RecieveDamageType.h"
#include "platform/physics2d/Collider2D.h"

namespace Game::Units {

// What takes a unit's health changes. Whoever deals damage finds it on the hit collider or its ancestors.
class IDamageReceiver {
public:
    virtual ~IDamageReceiver() = default;
    // Applies one change; `collider` is the collider that was hit, or null.
    virtual RecieveDamageType ReciveChangerHP(ChangeHPInfo& changerHPInfo, Engine::Physics2D::Collider2D* collider) = 0;
    // Whether this change would kill the unit now.
    virtual bool IsFinishKill(const ChangeHPInfo& changerHPInfo) const = 0;
    // Whether `col` is one of the unit's hittable colliders.
    virtual bool IsValidate(const Engine::Physics2D::Collider2D* col) const = 0;
};

// The receiver on the collider's object or its nearest ancestor, or null.
inline IDamageReceiver* FindDamageReceiver(const Engine::Physics2D::Collider2D& collider) {
    return collider.GetComponentInParent<IDamageReceiver>();
}

} // namespace Game::Units
