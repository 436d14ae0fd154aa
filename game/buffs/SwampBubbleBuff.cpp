/*
 * Weakens the hero's damage for a time and counts hits until the bubble bursts. Initialization
 * prepares the damage changer, the effect and the explosion's zone; Apply registers the changer
 * and starts the period. Hits arrive through ChangeDamage and are counted in OnHit once
 * ShowProfile has opened the count. The ability finishes through EndProcess, reached either from
 * the period's end or from Explode when the counter runs out.
 */
#include "game/buffs/SwampBubbleBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/player/Player.h"
#include "services/bundles/AssetBundleUtils.h"

#include <algorithm>

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

ILevelBuff* SwampBubbleBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                    IBuffHelper& buffHelper) {
    auto* buff = target.AddComponent<SwampBubbleBuff>();
    buff->Initialization(target, phAbilityData, buffHelper);
    return buff;
}

void SwampBubbleBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                     IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 5);
    if (!parameters.complete()) {
        // An inert bubble: no damage changer, so Apply registers nothing.
        _damageChanger.Reset(nullptr, {});
        _absorbDamageTime = _absorbDamagePercent = _cooldownTime = 0.0f;
        _absorbCount = 0;
        return;
    }
    _absorbDamageTime = parameters.GetFloat(0);
    // Clamped so that the factor in ChangeDamage stays between 0 and 1: more than 100 would turn
    // damage negative, less than 0 would increase it.
    _absorbDamagePercent = std::clamp(parameters.GetFloat(1), 0.0f, 100.0f);
    _absorbCount = parameters.GetInt(2);
    _explosionDamagePercent = parameters.GetFloat(3);
    _cooldownTime = parameters.GetFloat(4);
    _damageChanger.Reset(target.GetComponent<Units::IDamageChanger>(),
                         Units::ChangeHPFunc::Bind(this, &SwampBubbleBuff::ChangeDamage));
    auto* player = target.GetComponent<Game::Player::Player>();
    _player = player;
    if (player) {
        _abilityTransform = BuffEffectLoader::AbilityAnchor(target);
        if (const auto& registerProfile = player->SpecialPlayerProfileAction())
            registerProfile(this);
    }
    // The anchor must be set before this call, since InitEffect returns at once without it.
    InitEffect(BuffEffectLoader::FindSettings<SwampBubbleBuffEffectSettings>(buffHelper, BuffType::SwampBubble));
    if (player) {
        _damageZoneInfo.Once = true;
        // InitEffect fills the radius from the settings, so the zone record is built after it. The
        // percent becomes a share: 40 gives 0.4.
        _damageZoneInfo.Radius = _explosionDamageRadius;
        _damageZoneInfo.DamagePercent = _explosionDamagePercent / 100.0f;
        player->InitZoneDamag(_damageZoneInfo);
    }
}

void SwampBubbleBuff::InitEffect(const SwampBubbleBuffEffectSettings* settings) {
    Engine::Transform* anchor = _abilityTransform.Get();
    if (!anchor || !settings)
        return;
    // These values are taken before the template is loaded, so the fade time and explosion radius
    // hold even when no bubble can be placed.
    _startTriggerID = settings->StartTriggerID;
    _hitTriggerID = settings->HitTriggerID;
    _endTriggerID = settings->EndTriggerID;
    _explosionTriggerID = settings->ExplosionTriggerID;
    _finishTime = settings->FinishTime;
    _explosionDamageRadius = settings->DamageRadius;
    auto* controller = AssetBundles::AssetBundleUtils::LoadComponentProto<SwampBubbleEffectController>(
        AssetBundles::AssetBundleUtils::GetAssetBundle(settings->AssetBundleName), settings->PrefubName, anchor);
    if (!controller)
        return;
    _effectController = controller;
    controller->SetBubbleEffectHelper(this);
    _animator = controller->GetComponentInChildren<Engine::Animator>(true);
}

void SwampBubbleBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    // Triggers left pending by an earlier run are dropped, so that they cannot cut into the new
    // start animation.
    if (Engine::Animator* animator = _animator.Get())
        for (const std::string* trigger : {&_startTriggerID, &_explosionTriggerID, &_hitTriggerID, &_endTriggerID})
            animator->ResetTrigger(*trigger);
    // Hits are weakened from now on but not counted until ShowProfile sets this again.
    _canAbsorbDamage = false;
    _damageChanger.Reregister();
    SetTrigger(_startTriggerID);
    _refreshCountInfo.Count = _absorbCount;
    _refreshCountInfo.Enable = true;
    StartActivePeriod(_absorbDamageTime, _finishTime);
    ActivateCommon(activatorHelper);
}

void SwampBubbleBuff::OnEndTrigger() {
    SetTrigger(_endTriggerID);
    // The counter goes; counted hits stay possible during the fade.
    _refreshCountInfo.Enable = false;
    // With Enable off this sends 0, which hides the counter, and leaves _canAbsorbDamage true, so
    // a hit during the fade can still cause the explosion.
    ShowProfile();
}

void SwampBubbleBuff::OnPeriodEnd() {
    EndProcess();
}

Units::ChangeHPInfo& SwampBubbleBuff::ChangeDamage(Units::ChangeHPInfo& info) {
    if (info.TypeChangeHP == Units::TypeChangeHP::Increase)
        return info;
    // Counting comes first and sees the full damage; otherwise an absorbed percent of 100 would
    // leave 0 and no hit would count. With 40 per cent, a hit of 50 is counted as 50 and passed on
    // as 50 x 60 / 100 = 30.
    OnHit(info.ChangeHP);
    info.ChangeHP = info.ChangeHP * (100.0f - _absorbDamagePercent) / 100.0f;
    return info;
}

void SwampBubbleBuff::OnHit(float damage) {
    if (!_canAbsorbDamage)
        return;
    SetTrigger(_hitTriggerID);
    if (damage > 0.0f) {
        // From a count of 2, the first damaging hit shows 1; the second reaches 0, hides the
        // counter and explodes. A hit of 0 plays the hit animation but takes nothing off. Enable
        // can only go from true to false here, so hits in the fade don't bring the counter back.
        --_refreshCountInfo.Count;
        _refreshCountInfo.Enable = _refreshCountInfo.Enable && _refreshCountInfo.Count > 0;
        ShowProfile();
    }
    if (_refreshCountInfo.Count < 1)
        Explode();
}

void SwampBubbleBuff::BubbleExplosion() {
    Explode();
}

void SwampBubbleBuff::Explode() {
    SetTrigger(_explosionTriggerID);
    if (Game::Player::Player* player = _player.Get())
        player->ApplyZoneDamag();
    // The period is stopped before the common ending, which is run directly here instead of
    // waiting for the remaining time.
    StopPeriod();
    EndProcess();
}

void SwampBubbleBuff::EndProcess() {
    // Closes the count again, which matters after the last hit because ShowProfile has just set
    // this flag to true.
    _canAbsorbDamage = false;
    InvokeFinishCallback();
    _damageChanger.Unregister();
}

Engine::Transform* SwampBubbleBuff::GetProfileTransform() const {
    // Null when no bubble was loaded, so there is no place for the counter.
    const SwampBubbleEffectController* controller = _effectController.Get();
    return controller ? controller->GetCounterTransform() : nullptr;
}

void SwampBubbleBuff::ShowProfile() {
    // Besides sending the count, this opens hit counting; the animation event, OnHit and
    // OnEndTrigger all come through here.
    _canAbsorbDamage = true;
    if (_refreshCountAction)
        _refreshCountAction(_refreshCountInfo.Enable ? _refreshCountInfo.Count : 0);
}

void SwampBubbleBuff::OnDisable() {
    // The period's routine stops with the object: the weakening must not outlast it.
    _canAbsorbDamage = false;
    _damageChanger.UnregisterAll();
}

void SwampBubbleBuff::SetTrigger(const std::string& trigger) {
    // An empty name means that no settings supplied this trigger, and it is skipped.
    if (Engine::Animator* animator = _animator.Get(); animator && !trigger.empty())
        animator->SetTrigger(trigger);
}

} // namespace Game::Buffs
