#pragma once

#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/buffs/IBubbleEffectHelper.h"
#include "game/buffs/SwampBubbleBuffEffectSettings.h"
#include "game/buffs/SwampBubbleEffectController.h"
#include "game/buffs/SwampBubbleProfileInfo.h"
#include "game/player/DamageZoneInfo.h"
#include "game/shared/ISpecialPlayerProfileInfo.h"
#include "game/units/ChangeHPInfo.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"

#include <cstdint>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Player {
class Player;
}

namespace Game::Buffs {

class IBuffHelper;

// The player helper's swamp bubble: for a time the hero's damage is weakened by a percent; once the bubble has
// formed (its animation's event) each damaging hit counts down a counter that the HUD shows over the hero, and when
// it runs out the bubble explodes with the hero's zone weapon and the ability ends at once. Parameters: the
// seconds, the absorbed percent (0..100), the hits counted, the explosion's percent of the hero's attack, the
// button's cooldown.
class SwampBubbleBuff : public BaseLevelBuff,
                        public Game::Player::ISpecialPlayerProfileInfo,
                        public IBubbleEffectHelper {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);
    // Places the bubble under the hero's ability anchor; nothing without an anchor or a record.
    void InitEffect(const SwampBubbleBuffEffectSettings* settings);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;

    // The hero's damage-change function: damage is counted undiminished, then weakened; heals pass unchanged.
    Units::ChangeHPInfo& ChangeDamage(Units::ChangeHPInfo& info);
    // One absorbed hit of `damage` points, once the bubble has formed.
    void OnHit(float damage);
    // The explosion without the count; nothing calls it.
    void BubbleExplosion();
    void EndProcess();

    // ISpecialPlayerProfileInfo: the bubble's counter.
    Game::Player::PlayerProfileType GetPlayerProfileType() const override {
        return Game::Player::PlayerProfileType::SwampBubble;
    }
    Engine::Transform* GetProfileTransform() const override;
    // The HUD's count callback: it gets the count while the counter is shown, else 0 (hidden).
    void SetRefreshCountAction(Runtime::Delegate<void(std::int32_t)> refreshCountAction) override {
        _refreshCountAction = std::move(refreshCountAction);
    }
    // IBubbleEffectHelper: the bubble has formed; sends the counter.
    void ShowProfile() override;

    HALVO_FIELDS(SwampBubbleBuff, HALVO_FIELD(_absorbDamageTime, "_absorbDamageTime"),
                 HALVO_FIELD(_absorbDamagePercent, "_absorbDamagePercent"), HALVO_FIELD(_absorbCount, "_absorbCount"),
                 HALVO_FIELD(_explosionDamagePercent, "_explosionDamagePercent"),
                 HALVO_FIELD(_cooldownTime, "_cooldownTime"), HALVO_FIELD(_finishTime, "_finishTime"),
                 HALVO_FIELD(_explosionDamageRadius, "_explosionDamageRadius"),
                 HALVO_FIELD(_startTriggerID, "_startTriggerID"),
                 HALVO_FIELD(_explosionTriggerID, "_explosionTriggerID"), HALVO_FIELD(_hitTriggerID, "_hitTriggerID"),
                 HALVO_FIELD(_endTriggerID, "_endTriggerID"), HALVO_FIELD(_animator, "_animator"),
                 HALVO_FIELD(_effectController, "_effectController"))

protected:
    void OnEndTrigger() override;
    void OnPeriodEnd() override;
    void OnDisable() override;

private:
    void Explode();
    void SetTrigger(const std::string& trigger);

    float _absorbDamageTime = 0.0f;
    float _absorbDamagePercent = 0.0f;
    std::int32_t _absorbCount = 0;
    float _explosionDamagePercent = 0.0f;
    float _finishTime = 0.0f;
    float _explosionDamageRadius = 0.0f;
    std::string _startTriggerID;
    std::string _explosionTriggerID;
    std::string _hitTriggerID;
    std::string _endTriggerID;
    bool _canAbsorbDamage = false;
    Engine::ObjectRef<Engine::Transform> _abilityTransform;
    Engine::ObjectRef<Engine::Animator> _animator;
    Engine::ObjectRef<SwampBubbleEffectController> _effectController;
    // ChangeDamage on the hero's health: one registration at most; none for an inert bubble.
    DamageChangeRegistration _damageChanger;
    Runtime::Delegate<void(std::int32_t)> _refreshCountAction;
    SwampBubbleProfileInfo _refreshCountInfo{0};
    Engine::ObjectRef<Game::Player::Player> _player;
    Game::Player::DamageZoneInfo _damageZoneInfo;
};

} // namespace Game::Buffs
