#pragma once

#include "game/shared/EnemyAttackStateInfo.h"
#include "game/shared/TutorialTargetType.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/DebuffInfo.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"

namespace Game::Units::Enemies {

// What the HUD's enemy widget reads of an ordinary enemy: its bars, anchors and the changes it pushes. Implemented
// by the enemies' EnemyController.
class IEnemyProfileInfo {
public:
    using ReceiveDamageAction = Runtime::Delegate<void(Engine::Vector3, Engine::Vector3, const Units::ChangeHPInfo&)>;
    using DebuffAction = Runtime::Delegate<void(const Units::DebuffInfo&)>;
    using AttackStateAction = Runtime::Delegate<void(const EnemyAttackStateInfo&)>;

    virtual ~IEnemyProfileInfo() = default;

    virtual TutorialTargetType GetTutorialTargetType() const = 0;
    // Whether the widget shows the anger bar and the health bar now; both false once the enemy is dead.
    virtual bool ShowAngryBar() = 0;
    virtual bool ShowPlayerHelperEffect() const = 0;
    virtual bool ShowHealthBar() = 0;
    // Anchors of the widget's parts; none when the enemy's settings leave them unset.
    virtual Engine::Transform* GetProfileUpTransform() const = 0;
    virtual Engine::Transform* GetProfileMiddleTransform() const = 0;
    virtual Engine::Transform* GetProfileDownTransform() const = 0;
    virtual float GetCurrentHealthPoint() const = 0;
    virtual float GetTotalHealthPoint() const = 0;
    virtual float GetCurrentAngerPoint() const = 0;
    // Always above 0.
    virtual float GetTotalAngerPoint() const = 0;
    // Every applied health change: (start position, direction, record).
    virtual void RegisterReceiveDamageAction(const ReceiveDamageAction& action) = 0;
    virtual void UnregisterReceiveDamageAction(const ReceiveDamageAction& action) = 0;
    virtual void RegisterDebuffAction(const DebuffAction& action) = 0;
    virtual void UnregisterDebuffAction(const DebuffAction& action) = 0;
    virtual void RegisterAttackStateAction(const AttackStateAction& action) = 0;
    virtual void UnregisterAttackStateAction(const AttackStateAction& action) = 0;
};

} // namespace Game::Units::Enemies
