#pragma once

#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/player/IFlipSkeletonInfo.h"
#include "game/units/ChangeHPInfo.h"
#include "game/utilites/FlipTransform.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Buffs {

class IBuffHelper;

// A counted number of the hero's hits is raised by a share; no timer. Parameters: hits (integer), per cent
// (integer), cooldown. A use while hits remain adds to them with the one registration; the last counted hit ends
// the ability. On a hero without a weapon a use does nothing.
class HeavyAttackBuff : public BaseLevelBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;

    // Counts the hit off while hits remain and raises it: ChangeHP + ChangeHP x per cent / 100, rounded.
    Units::ChangeHPInfo& ApplyHeavyAttack(Units::ChangeHPInfo& changeHPInfo);
    // The effect's flip objects face the hero's way.
    void Flip(bool flip);

    std::int32_t heavyAttackCount() const { return _heavyAttackCount; }

    HALVO_FIELDS(HeavyAttackBuff, HALVO_FIELD(_attackAmount, "_attackAmount"),
                 HALVO_FIELD(_persentDamage, "_persentDamage"), HALVO_FIELD(_cooldownTime, "_cooldownTime"),
                 HALVO_FIELD(_heavyAttackCountText, "_heavyAttackCountText"),
                 HALVO_FIELD(_heavyAttackCount, "_heavyAttackCount"), HALVO_FIELD(_startTriggerID, "_startTriggerID"),
                 HALVO_FIELD(_endTriggerID, "_endTriggerID"), HALVO_FIELD(_animator, "_animator"),
                 HALVO_FIELD(_flipObjects, "_flipObjects"))

private:
    void InitEffect(Engine::SceneObject& target, IBuffHelper& buffHelper);
    void ShowCount();

    std::int32_t _attackAmount = 0;
    std::int32_t _persentDamage = 0;
    AttackChangeRegistration _attackChanger;
    Engine::ObjectRef<Engine::UI::Text> _heavyAttackCountText;
    std::int32_t _heavyAttackCount = 0;
    std::string _startTriggerID;
    std::string _endTriggerID;
    Engine::ObjectRef<Engine::Animator> _animator;
    std::vector<Utilites::FlipTransform> _flipObjects;
    Engine::ObjectRef<Player::IFlipSkeletonInfo> _flipActor;
};

} // namespace Game::Buffs
