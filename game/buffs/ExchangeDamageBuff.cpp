/*
 * Raises the hero's hits by a percentage for a time and shows an effect on a hero bone meanwhile.
 * Initialization reads the numbers, readies ChangeAttack for the weapon and builds the effect;
 * Apply registers the change, triggers the start animation and starts the period. The hooks then
 * trigger the end animation and withdraw the change. Flip reaches the particles through a callback
 * given to the hero's flip info.
 */
#include "game/buffs/ExchangeDamageBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/ExchangeDamageBuffEffectSettings.h"
#include "game/buffs/HitRounding.h"
#include "game/buffs/IBuffHelper.h"
#include "game/utilites/TransformUtils.h"
#include "platform/engine/SceneObject.h"

namespace Game::Buffs {

ILevelBuff*
ExchangeDamageBuff::Create(Engine::SceneObject& target,
                           const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                           IBuffHelper& buffHelper) {
    return AddInitialized<ExchangeDamageBuff>(target, phAbilityData, buffHelper);
}

void ExchangeDamageBuff::Initialization(
    Engine::SceneObject& target,
    const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
    IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 3);
    _exchangeTime = parameters.GetFloat(0);
    _persentAttack = parameters.GetInt(1);
    _cooldownTime = parameters.GetFloat(2);
    _attackChanger.Reset(FindAttackChanger(target), Units::ChangeHPFunc::Bind(this, &ExchangeDamageBuff::ChangeAttack));
    // Comes last and may give up early: without a record or template the damage is still raised,
    // only with no effect shown.
    InitEffect(target, buffHelper);
}

void ExchangeDamageBuff::InitEffect(Engine::SceneObject& target, IBuffHelper& buffHelper) {
    // The type is fixed here, not taken from the ability's row.
    const auto* settings = BuffEffectLoader::FindSettings<ExchangeDamageBuffEffectSettings>(
        buffHelper, Metagame::MetagameTablesData::PlayerHelpers::BuffType::ExchangeDamage);
    if (!settings)
        return;
    _startTriggerID = settings->StartTriggerID;
    _endTriggerID = settings->EndTriggerID;
    _finishTime = settings->FinishTime;
    Engine::SceneObject* effect =
        BuffEffectLoader::Instantiate({}, settings->EffectName, BuffEffectLoader::Bone(target, settings->BoneName));
    if (!effect)
        return;
    _animator = effect->GetComponent<Engine::Animator>();
    if (auto* flipActor = target.GetComponent<Player::IFlipSkeletonInfo>()) {
        _flipActor = flipActor;
        // Set only once there is an effect to turn; Flip reads _particleSystems when called, so
        // the list can be filled afterwards.
        flipActor->SetFlipCallback(Player::IFlipSkeletonInfo::FlipAction::Bind(this, &ExchangeDamageBuff::Flip));
    }
    for (Engine::Render::ParticleSystem* particles :
         effect->GetComponentsInChildren<Engine::Render::ParticleSystem>(true))
        _particleSystems.emplace_back(particles);
}

void ExchangeDamageBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    // A repeated Apply renews the registration instead of stacking it, so 25 per cent does not
    // become 50.
    _attackChanger.Reregister();
    if (Player::IFlipSkeletonInfo* flipActor = _flipActor.Get())
        flipActor->InitFlip();
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_startTriggerID);
    StartActivePeriod(_exchangeTime, _finishTime);
    ActivateCommon(activatorHelper);
}

void ExchangeDamageBuff::OnEndTrigger() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_endTriggerID);
}

void ExchangeDamageBuff::OnPeriodCutShort() {
    // The raise ends here; OnEndTrigger only starts the end animation.
    _attackChanger.UnregisterAll();
}

Units::ChangeHPInfo& ExchangeDamageBuff::ChangeAttack(Units::ChangeHPInfo& changeHPInfo) {
    // At 25 per cent a hit of 40 becomes 40 + 40 x 25 / 100 = 50.
    changeHPInfo.ChangeHP = AddPercent(changeHPInfo.ChangeHP, static_cast<float>(_persentAttack));
    return changeHPInfo;
}

void ExchangeDamageBuff::Flip(bool flip) {
    Utilites::TransformUtils::Flip(_particleSystems, flip);
}

} // namespace Game::Buffs
