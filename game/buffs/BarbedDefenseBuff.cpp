#include "game/buffs/BarbedDefenseBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/DraftFramework.h"
#include "game/player/Player.h"
#include "game/units/IDamageReceiver.h"
#include "ui/utils/IActivatorHelper.h"

#include <algorithm>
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
    if (auto values = Draft::ReadParams(phAbilityData.Params(), 4)) {
        _damageReturnTime = Draft::ParamFloat((*values)[0]);
        _damageReturnPercent = Draft::ParamFloat((*values)[1]);
        _speedSlowDown = Draft::ParamFloat((*values)[2]);
        _cooldownTime = Draft::ParamFloat((*values)[3]);
    }
    auto* player = target.GetComponent<Game::Player::Player>();
    _player = player;
    if (player) {
        _abilityTransform = player->GetPlayerHelperAbilityTransform();
        _healthController = target.GetComponent<Units::HealthController>();
    }
    InitEffect(Draft::FindEffectSettings<BarbedDefenseBuffEffectSettings>(buffHelper, BuffType::BarbedDefense));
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
    Engine::SceneObject* effect = Draft::LoadEffect(settings->AssetBundleName, settings->PrefubName, anchor);
    if (!effect)
        return;
    _abilityEffect = effect;
    effect->SetActive(false);
    _animator = effect->GetComponentInChildren<Engine::Animator>(true);
}

void BarbedDefenseBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    if (Engine::SceneObject* effect = _abilityEffect.Get())
        effect->SetActive(true);
    if (Engine::Animator* animator = _animator.Get())
        for (const std::string* trigger : {&_startTriggerID, &_hitTriggerRight, &_hitTriggerLeft, &_endTriggerID})
            animator->ResetTrigger(*trigger);
    Game::Player::Player* player = _player.Get();
    if (player) {
        _damageReturnRegistration.Reset();
        if (Units::HealthController* health = _healthController.Get())
            _damageReturnRegistration = health->RegisterReceiveDamageActionScoped(
                Units::HealthController::ReceiveDamageAction::Bind(this, &BarbedDefenseBuff::DamageReturn));
        if (!_active)
            _commonSpeed = player->Speed;
        player->Speed = _commonSpeed * (100.0f - _speedSlowDown) / 100.0f;
        _active = true;
    }
    SetTrigger(_startTriggerID);
    StopAllCoroutines();
    StartCoroutine(Period());
    if (activatorHelper)
        activatorHelper->Activate(UI::Utils::PlayerHelperViewState::CommonActivateState);
}

Engine::Routine BarbedDefenseBuff::Period() {
    co_await Engine::WaitForSeconds{std::max(0.0f, _damageReturnTime - _finishTime)};
    SetTrigger(_endTriggerID);
    co_await Engine::WaitForSeconds{_finishTime};
    Undo();
    if (Engine::SceneObject* effect = _abilityEffect.Get())
        effect->SetActive(false);
    if (_finishCallback)
        _finishCallback();
}

void BarbedDefenseBuff::DamageReturn(Engine::Vector3 /*pos*/, Engine::Vector3 /*dir*/, const Units::ChangeHPInfo& info) {
    auto* enemy = dynamic_cast<Engine::Component*>(info.EnemyController.Get());
    Game::Player::Player* player = _player.Get();
    if (!enemy || !player)
        return;
    const float side = (enemy->transform().position().x - player->transform().position().x) * player->GetScaleX();
    SetTrigger(side > 0.0f ? _hitTriggerRight : _hitTriggerLeft);
    const std::shared_ptr<Units::ChangeHPInfo> attack = player->GetHitInfo();
    auto* receiver = enemy->GetComponent<Units::IDamageReceiver>();
    if (!attack || !receiver)
        return;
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
    if (!_active)
        return;
    _active = false;
    if (Game::Player::Player* player = _player.Get())
        player->Speed = _commonSpeed;
}

void BarbedDefenseBuff::SetTrigger(const std::string& trigger) {
    if (Engine::Animator* animator = _animator.Get(); animator && !trigger.empty())
        animator->SetTrigger(trigger);
}

} // namespace Game::Buffs
