/*
 * Runs a timed stance on the hero: slower movement, with damage from an enemy answered by a share
 * of the hero's own attack. Create adds the component, and Initialization reads the numbers and
 * prepares the hidden effect. Apply then changes the hero and starts the base class's period; its
 * end, or the object being switched off, leads to Undo. _slowed and _commonSpeed carry the hero's
 * original speed across restarts.
 */
#include "game/buffs/BarbedDefenseBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/player/Player.h"
#include "game/units/IDamageReceiver.h"

#include <memory>

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

ILevelBuff* BarbedDefenseBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                      IBuffHelper& buffHelper) {
    auto* buff = target.AddComponent<BarbedDefenseBuff>();
    buff->Initialization(target, phAbilityData, buffHelper);
    return buff;
}

void BarbedDefenseBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                       IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 4);
    _damageReturnTime = parameters.GetFloat(0);
    _damageReturnPercent = parameters.GetFloat(1);
    _speedSlowDown = parameters.GetFloat(2);
    _cooldownTime = parameters.GetFloat(3);
    _player = target.GetComponent<Game::Player::Player>();
    if (_player) {
        _abilityTransform = BuffEffectLoader::AbilityAnchor(target);
        _healthController = target.GetComponent<Units::HealthController>();
    }
    // Without effect settings _finishTime stays 0, so the period becomes one wait of the full
    // return time and the ability still works, only unseen.
    InitEffect(BuffEffectLoader::FindSettings<BarbedDefenseBuffEffectSettings>(buffHelper, BuffType::BarbedDefense));
}

void BarbedDefenseBuff::InitEffect(const BarbedDefenseBuffEffectSettings* settings) {
    Engine::Transform* anchor = _abilityTransform.Get();
    if (!anchor || !settings)
        return;
    _startTriggerID = settings->StartTriggerID;
    _hitTriggerRight = settings->HitTriggerRight;
    _hitTriggerLeft = settings->HitTriggerLeft;
    _endTriggerID = settings->EndTriggerID;
    _finishTime = settings->FinishTime;
    Engine::SceneObject* effect =
        BuffEffectLoader::Instantiate(settings->AssetBundleName, settings->PrefubName, anchor);
    if (!effect)
        return;
    _abilityEffect = effect;
    effect->SetActive(false);
    _animator = effect->GetComponentInChildren<Engine::Animator>(true);
}

void BarbedDefenseBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    if (Engine::SceneObject* effect = _abilityEffect.Get())
        effect->SetActive(true);
    // Clears triggers a cut-off period may have left pending; one of them could otherwise play its
    // animation in the new period.
    if (Engine::Animator* animator = _animator.Get())
        for (const std::string* trigger : {&_startTriggerID, &_hitTriggerRight, &_hitTriggerLeft, &_endTriggerID})
            animator->ResetTrigger(*trigger);
    Game::Player::Player* player = _player.Get();
    if (player) {
        // On a restart the old registration is still held; dropping it first keeps one hit from
        // being answered twice.
        _damageReturnRegistration.Reset();
        if (Units::HealthController* health = _healthController.Get())
            _damageReturnRegistration = health->RegisterReceiveDamageActionScoped(
                Units::HealthController::ReceiveDamageAction::Bind(this, &BarbedDefenseBuff::DamageReturn));
        if (!_slowed)
            _commonSpeed = player->Speed;
        // Computed from the saved speed, not the current one: at 5 with a 20 percent loss the
        // first Apply gives 4, and a second during the period gives 4 again instead of 3.2.
        player->Speed = _commonSpeed * (100.0f - _speedSlowDown) / 100.0f;
        _slowed = true;
    }
    SetTrigger(_startTriggerID);
    StartActivePeriod(_damageReturnTime, _finishTime);
    ActivateCommon(activatorHelper);
}

void BarbedDefenseBuff::OnEndTrigger() {
    SetTrigger(_endTriggerID);
}

void BarbedDefenseBuff::OnPeriodEnd() {
    // The hero is restored before the callback, so whoever is told of the end finds the normal
    // speed.
    Undo();
    if (Engine::SceneObject* effect = _abilityEffect.Get())
        effect->SetActive(false);
    InvokeFinishCallback();
}

void BarbedDefenseBuff::DamageReturn(Engine::Vector3 /*pos*/, Engine::Vector3 /*dir*/,
                                     const Units::ChangeHPInfo& info) {
    auto* enemy = dynamic_cast<Engine::Component*>(info.EnemyController.Get());
    Game::Player::Player* player = _player.Get();
    if (!enemy || !player)
        return;
    // The scale turns the world offset into the hero's own sides: an enemy at 3 and a hero at 5
    // give -2, which a scale of -1 makes 2, so the right trigger is used.
    const float side = (enemy->transform().position().x - player->transform().position().x) * player->GetScaleX();
    SetTrigger(side > 0.0f ? _hitTriggerRight : _hitTriggerLeft);
    const std::shared_ptr<Units::ChangeHPInfo> attack = player->GetHitInfo();
    auto* receiver = enemy->GetComponent<Units::IDamageReceiver>();
    if (!attack || !receiver)
        return;
    // A copy, since the hit info is shared through the pointer and scaling it in place would
    // change it for its other holders; at 30 percent a ChangeHP of 50 becomes 15.
    Units::ChangeHPInfo returned(*attack);
    returned.ChangeHP *= _damageReturnPercent / 100.0f;
    receiver->ReciveChangerHP(returned, nullptr);
}

void BarbedDefenseBuff::OnDisable() {
    // The period's routine stops with the object: the slow must not outlast it.
    Undo();
}

void BarbedDefenseBuff::Undo() {
    _damageReturnRegistration.Reset();
    // Once the speed is given back, a further call must not write _commonSpeed again, or it would
    // overwrite a speed set since.
    if (!_slowed)
        return;
    _slowed = false;
    if (Game::Player::Player* player = _player.Get())
        player->Speed = _commonSpeed;
}

void BarbedDefenseBuff::SetTrigger(const std::string& trigger) {
    if (Engine::Animator* animator = _animator.Get(); animator && !trigger.empty())
        animator->SetTrigger(trigger);
}

} // namespace Game::Buffs
