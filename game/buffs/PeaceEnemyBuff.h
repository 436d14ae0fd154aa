#pragma once

#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/TargetType.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Units::Enemies {
class EnemyController;
}

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Buffs {

class IBuffHelper;

// For a time every enemy spawned so far turns peaceful while the hero's own hits are weaker (single-wait period).
// Parameters: seconds, per cent (integer), cooldown. Enemies are collected from the mission's start, through the
// mission controller's enemy action; an enemy spawned during the peace stays hostile until the next use.
class PeaceEnemyBuff : public BaseLevelBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;

    // ChangeHP - ChangeHP x per cent / 100, rounded.
    Units::ChangeHPInfo& ChangeAttack(Units::ChangeHPInfo& changeHPInfo);
    // Keeps a spawned enemy (none is ignored) for the rest of the mission.
    void RegisterEnemy(Units::Enemies::EnemyController* enemy);
    // Every kept enemy still there takes the mode.
    void SetTargetMode(Units::TargetType targetType);

    HALVO_FIELDS(PeaceEnemyBuff, HALVO_FIELD(_peaceTime, "_peaceTime"), HALVO_FIELD(_persentAttack, "_persentAttack"),
                 HALVO_FIELD(_cooldownTime, "_cooldownTime"), HALVO_FIELD(_animator, "_animator"),
                 HALVO_FIELD(_startTriggerID, "_startTriggerID"), HALVO_FIELD(_endTriggerID, "_endTriggerID"),
                 HALVO_FIELD(_enemies, "_enemies"))

protected:
    void OnEndTrigger() override;
    void OnPeriodEnd() override;
    void OnPeriodCutShort() override;

private:
    void InitEffect(IBuffHelper& buffHelper);

    float _peaceTime = 0.0f;
    std::int32_t _persentAttack = 0;
    AttackChangeRegistration _attackChanger;
    Engine::ObjectRef<Engine::Animator> _animator;
    std::string _startTriggerID;
    std::string _endTriggerID;
    std::vector<Engine::ObjectRef<Units::Enemies::EnemyController>> _enemies;
};

} // namespace Game::Buffs
