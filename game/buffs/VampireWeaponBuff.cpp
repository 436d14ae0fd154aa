/*
 * Turns a share of each weapon hit into healing while the buff is active. Initialization reads the
 * parameters, finds the weapon's attack changer and the target's damage receiver, and prepares the
 * visuals; Apply registers VampireAttack and starts the active period. VampireAttack heals nothing
 * itself: it attaches a callback to the hit, and that callback calls Heal later.
 */
#include "game/buffs/VampireWeaponBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/HitRounding.h"
#include "game/buffs/IBuffHelper.h"
#include "game/buffs/VampireBuffEffectSettings.h"
#include "game/units/HealthController.h"
#include "game/units/SideEffectDamage.h"
#include "platform/engine/SceneObject.h"

#include <memory>

namespace Game::Buffs {

ILevelBuff*
VampireWeaponBuff::Create(Engine::SceneObject& target,
                          const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                          IBuffHelper& buffHelper) {
    return AddInitialized<VampireWeaponBuff>(target, phAbilityData, buffHelper);
}

void VampireWeaponBuff::Initialization(
    Engine::SceneObject& target,
    const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
    IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 3);
    _vampireTime = parameters.GetFloat(0);
    _persentVampire = parameters.GetInt(1);
    _cooldownTime = parameters.GetFloat(2);
    _attackChanger.Reset(FindAttackChanger(target), Units::ChangeHPFunc::Bind(this, &VampireWeaponBuff::VampireAttack));
    _damageReceiver = target.GetComponent<Units::IDamageReceiver>();
    InitEffect(target, buffHelper);
}

void VampireWeaponBuff::InitEffect(Engine::SceneObject& target, IBuffHelper& buffHelper) {
    const auto* settings = BuffEffectLoader::FindSettings<VampireBuffEffectSettings>(
        buffHelper, Metagame::MetagameTablesData::PlayerHelpers::BuffType::VampireWeapon);
    // Without settings the buff still heals but shows nothing; the animator and particle
    // references stay empty, and their users check for that.
    if (!settings)
        return;
    _startTriggerID = settings->StartTriggerID;
    _endTriggerID = settings->EndTriggerID;
    _finishTime = settings->FinishTime;
    if (Engine::SceneObject* effect = BuffEffectLoader::Instantiate(
            {}, settings->EffectName, BuffEffectLoader::Bone(target, settings->BoneName))) {
        _vmAnimator = effect->GetComponentInChildren<Engine::Animator>(true);
        if (Engine::Animator* animator = _vmAnimator.Get())
            animator->sceneObject().SetActive(false);
    }
    // The particle systems are collected once, so any added under this bone later do not play at a
    // heal.
    if (const Engine::Transform* healBone = BuffEffectLoader::Bone(target, settings->HealEffectBone))
        for (Engine::Render::ParticleSystem* particles :
             healBone->sceneObject().GetComponentsInChildren<Engine::Render::ParticleSystem>(true))
            _listPSHeal.emplace_back(particles);
}

void VampireWeaponBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    _attackChanger.Reregister();
    if (Engine::Animator* animator = _vmAnimator.Get()) {
        // InitEffect and a period cut short both leave the effect inactive, so it is switched on
        // before the start trigger is set.
        animator->sceneObject().SetActive(true);
        animator->SetTrigger(_startTriggerID);
    }
    StartActivePeriod(_vampireTime, _finishTime);
    ActivateCommon(activatorHelper);
}

void VampireWeaponBuff::OnEndTrigger() {
    if (Engine::Animator* animator = _vmAnimator.Get())
        animator->SetTrigger(_endTriggerID);
}

// Hides the effect at once instead of playing its end animation, and withdraws the hook so that
// further hits get no heal.
void VampireWeaponBuff::OnPeriodCutShort() {
    if (Engine::Animator* animator = _vmAnimator.Get())
        animator->sceneObject().SetActive(false);
    _attackChanger.UnregisterAll();
}

Units::ChangeHPInfo& VampireWeaponBuff::VampireAttack(Units::ChangeHPInfo& changeHPInfo) {
    // The amount is fixed here, from ChangeHP as it stands now; a later change to the hit does not
    // alter the heal. At 15 per cent a hit of 50 gives 7.5 and heals 8, while a hit of 30 gives
    // 4.5 and heals 4, the even neighbour.
    const auto heal = static_cast<std::int32_t>(RoundHalfToEven(changeHPInfo.ChangeHP * _persentVampire / 100.0f));
    // The receiver runs a side effect only after it applied the change, never for a hit it blocks or ignores.
    std::shared_ptr<Units::SideEffectDamage> earlier = changeHPInfo.SideEffectDamage;
    // A type the hit already carries is kept, and Vampire is used only when there is none. It is
    // worked out before `earlier` is moved into the callback below.
    const Units::SideEffectDamageType type =
        earlier && earlier->SideEffectDamageType != Units::SideEffectDamageType::None
            ? earlier->SideEffectDamageType
            : Units::SideEffectDamageType::Vampire;
    // The callback may run after this component is gone, so it holds a checked reference rather
    // than a bare `this`. The earlier effect is owned by the callback and runs even when the buff
    // no longer exists.
    changeHPInfo.SideEffectDamage = std::make_shared<Units::SideEffectDamage>(
        type, [self = Engine::ObjectRef<VampireWeaponBuff>(this), earlier = std::move(earlier),
               heal](Units::HealthController& struck) {
            if (earlier && earlier->SideEffectDamageType != Units::SideEffectDamageType::None &&
                earlier->SideEffectCallback)
                earlier->SideEffectCallback(struck);
            if (VampireWeaponBuff* buff = self.Get())
                buff->Heal(heal);
        });
    return changeHPInfo;
}

// Passes the heal to the target's receiver as an Increase with the reason Vampire. The particles
// play in any case, even without a receiver or when the heal was rounded to 0.
void VampireWeaponBuff::Heal(std::int32_t heal) {
    if (Units::IDamageReceiver* receiver = _damageReceiver.Get()) {
        Units::ChangeHPInfo record(nullptr, Units::ReasonChangeHP::Vampire, Units::TypeChangeHP::Increase,
                                   static_cast<float>(heal), 1.0f, Units::FlyDamageSideType::Back);
        receiver->ReciveChangerHP(record, nullptr);
    }
    for (const auto& particles : _listPSHeal)
        if (Engine::Render::ParticleSystem* alive = particles.Get())
            alive->Play();
}

} // namespace Game::Buffs
