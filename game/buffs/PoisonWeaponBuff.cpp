/*
 * Makes the hero's hits poison whatever they strike while the ability is active. Apply hooks
 * ApplyHeavyAttack into the attack changer; a hit passing through leaves its tick damage in
 * _debuffDamage and carries a side effect that calls SetDebuff on the struck unit, which hands
 * damage and time to that unit's PoisonDebuff. The visuals are separate from this path, so the
 * poison works without them.
 */
#include "game/buffs/PoisonWeaponBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/HitRounding.h"
#include "game/buffs/IBuffHelper.h"
#include "game/buffs/PoisonBuffEffectSettings.h"
#include "game/buffs/PoisonDebuff.h"
#include "game/units/HealthController.h"
#include "platform/engine/SceneObject.h"

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

ILevelBuff* PoisonWeaponBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                     IBuffHelper& buffHelper) {
    return AddInitialized<PoisonWeaponBuff>(target, phAbilityData, buffHelper);
}

void PoisonWeaponBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                      IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 4);
    _poisonBuffTime = parameters.GetFloat(0);
    _persentDamage = parameters.GetInt(1);
    _debuffTime = parameters.GetFloat(2);
    _cooldownTime = parameters.GetFloat(3);
    _attackChanger.Reset(FindAttackChanger(target),
                         Units::ChangeHPFunc::Bind(this, &PoisonWeaponBuff::ApplyHeavyAttack));
    InitEffect(target, phAbilityData.GetBuffType(), buffHelper);
}

void PoisonWeaponBuff::InitEffect(Engine::SceneObject& target, BuffType buffType, IBuffHelper& buffHelper) {
    const auto* settings = BuffEffectLoader::FindSettings<PoisonBuffEffectSettings>(buffHelper, buffType);
    if (!settings)
        return;
    // Taken before the hero lookup, so the finish time applies even when the hero has no entry and
    // no effect is shown.
    _startTriggerID = settings->StartTriggerID;
    _endTriggerID = settings->EndTriggerID;
    _finishTime = settings->FinishTime;
    const auto* hero = BuffEffectLoader::FindHeroSettings(settings->HeroSettings, buffHelper.GetHeroType());
    if (!hero)
        return;
    Engine::SceneObject* effect =
        BuffEffectLoader::Instantiate({}, hero->EffectName, BuffEffectLoader::Bone(target, hero->BoneName));
    if (!effect)
        return;
    _animator = effect->GetComponent<Engine::Animator>();
    BuffEffectLoader::TakeHeroSorting(target, *effect);
}

void PoisonWeaponBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    _attackChanger.Reregister();
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_startTriggerID);
    // The finish time leaves room for the end animation; it is 0 when no settings were found.
    StartActivePeriod(_poisonBuffTime, _finishTime);
    ActivateCommon(activatorHelper);
}

void PoisonWeaponBuff::OnEndTrigger() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_endTriggerID);
}

// Only the hook comes off. Units already poisoned keep ticking, since their poison lives in their
// own PoisonDebuff.
void PoisonWeaponBuff::OnPeriodCutShort() {
    _attackChanger.UnregisterAll();
}

Units::ChangeHPInfo& PoisonWeaponBuff::ApplyHeavyAttack(Units::ChangeHPInfo& changeHPInfo) {
    // Must be stored before the hit lands, because SetDebuff reads it then. A hit of 40 at 15 per
    // cent gives ticks of 6.
    _debuffDamage = RoundedShare(changeHPInfo.ChangeHP, static_cast<float>(_persentDamage));
    AddStruckUnitEffect(changeHPInfo, Units::SideEffectDamageType::Poison, *this,
                        [](PoisonWeaponBuff& buff, Units::HealthController& struck) { buff.SetDebuff(struck); });
    return changeHPInfo;
}

// A unit carries a single PoisonDebuff: the first hit adds it and later hits reuse it, so a new
// hit replaces the running poison's damage and time instead of stacking a second one.
void PoisonWeaponBuff::SetDebuff(Units::HealthController& healthController) {
    auto* debuff = healthController.GetComponent<PoisonDebuff>();
    if (!debuff)
        debuff = healthController.sceneObject().AddComponent<PoisonDebuff>();
    debuff->SetInfo(healthController, _debuffDamage, _debuffTime);
}

} // namespace Game::Buffs
