/*
 * Burns the enemies in a zone around the hero at a set interval for as long as a use lasts.
 * Initialization reads the table row, keeps the hero and the ability anchor, and creates the
 * effect whose zone component lists the enemies. Apply restarts the animation, opens the active
 * period and starts the Tick coroutine, which calls Burn for each round of damage. The effect,
 * animator and zone are looked up through references at each use, and a missing one only drops its
 * own part of the ability.
 */
#include "game/buffs/FireRingBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/FireRingBuffEffectSettings.h"
#include "game/buffs/IBuffHelper.h"
#include "game/player/Player.h"
#include "game/units/IDamageReceiver.h"
#include "game/units/enemies/EnemyController.h"
#include "platform/engine/SceneObject.h"

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

ILevelBuff* FireRingBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                 IBuffHelper& buffHelper) {
    return AddInitialized<FireRingBuff>(target, phAbilityData, buffHelper);
}

void FireRingBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                  IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 4);
    _abilityTime = parameters.GetFloat(0);
    _damagePercent = parameters.GetFloat(1);
    _damageTick = parameters.GetFloat(2);
    _cooldownTime = parameters.GetFloat(3);
    auto* player = target.GetComponent<Player::Player>();
    // Without a Player component no effect is created, so a later use finds no zone and Tick ends
    // after its first try.
    if (!player)
        return;
    _player = player;
    // The anchor must be known before InitEffect, which places the ring's template there.
    _abilityTransform = BuffEffectLoader::AbilityAnchor(target);
    InitEffect(phAbilityData.GetBuffType(), buffHelper);
}

void FireRingBuff::InitEffect(BuffType buffType, IBuffHelper& buffHelper) {
    const auto* settings = BuffEffectLoader::FindSettings<FireRingBuffEffectSettings>(buffHelper, buffType);
    if (!settings)
        return;
    _startTriggerID = settings->StartTriggerID;
    _endTriggerID = settings->EndTriggerID;
    _finishTime = settings->FinishTime;
    Engine::SceneObject* effect =
        BuffEffectLoader::Instantiate(settings->AssetBundleName, settings->PrefubName, _abilityTransform.Get());
    if (!effect)
        return;
    _abilityEffect = effect;
    _abilityHelper = effect->GetComponent<SolarScarabAbilityHelper>();
    effect->SetActive(true);
    _animator = effect->GetComponent<Engine::Animator>();
    ResetTriggers();
}

void FireRingBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    if (Engine::SceneObject* effect = _abilityEffect.Get()) {
        // Switching the ring off and on would end its zone's contacts until the next physics step, and the first
        // tick would find it empty: an active ring only restarts its animation.
        if (!effect->activeSelf())
            effect->SetActive(true);
        else if (Engine::Animator* animator = _animator.Get())
            animator->Rebind();
    }
    // Clears both triggers before setting one, so an end trigger still pending from the previous
    // use cannot close the ring as it starts.
    ResetTriggers();
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_startTriggerID);
    StartActivePeriod(_abilityTime, _finishTime);
    // The handle is kept because the loop has no time limit of its own; StopTicks needs it to end
    // the burning.
    _ticks = StartCoroutine(Tick());
    ActivateCommon(activatorHelper);
}

// Burns first and waits afterwards: an interval of 0.5 gives hits at 0, 0.5 and 1 seconds and so
// on, until StopTicks or a missing zone ends the loop.
Engine::Routine FireRingBuff::Tick() {
    // An interval of 0 or less burns once per use rather than every frame.
    while (Burn() && _damageTick > 0.0f)
        co_await Engine::WaitForSeconds{_damageTick};
}

bool FireRingBuff::Burn() {
    const SolarScarabAbilityHelper* zone = _abilityHelper.Get();
    if (!zone)
        return false;
    const Player::Player* player = _player.Get();
    const std::shared_ptr<Units::ChangeHPInfo> hit = player ? player->GetHitInfo() : nullptr;
    // No hero or no hit record skips this round only: true keeps Tick running, whereas a missing
    // zone ends it.
    if (!hit)
        return true;
    // Each enemy takes its own copy: a receiver's change functions rewrite the record they are given.
    for (Units::Enemies::EnemyController* enemy : zone->GetEnemies()) {
        auto* receiver = enemy->GetComponent<Units::IDamageReceiver>();
        if (!receiver)
            continue;
        Units::ChangeHPInfo burn(*hit);
        burn.ReasonChange = Units::ReasonChangeHP::SolarDamage;
        // A hit of 50 at 30 per cent burns for 50 * 30 / 100 = 15.
        burn.ChangeHP = burn.ChangeHP * _damagePercent / 100.0f;
        receiver->ReciveChangerHP(burn, nullptr);
    }
    return true;
}

// Only the animation changes here; the ticks are left alone, which is why the ring still burns
// while it closes.
void FireRingBuff::OnEndTrigger() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_endTriggerID);
}

// Leaves the effect inactive, so the next Apply takes its switch-on branch instead of rebinding
// the animator.
void FireRingBuff::OnPeriodCutShort() {
    StopTicks();
    if (Engine::SceneObject* effect = _abilityEffect.Get())
        effect->SetActive(false);
    ResetTriggers();
}

void FireRingBuff::EndProcess() {
    StopPeriod();
    OnPeriodEnd();
}

void FireRingBuff::StopTicks() {
    StopCoroutine(_ticks);
    _ticks = {};
}

void FireRingBuff::ResetTriggers() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->ResetTrigger(_startTriggerID);
        animator->ResetTrigger(_endTriggerID);
    }
}

} // namespace Game::Buffs
