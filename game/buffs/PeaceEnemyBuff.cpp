/*
 * Makes every enemy collected so far peaceful for a while and weakens the hero's own hits
 * meanwhile. Initialization reads the numbers, binds the attack hook, prepares the screen effect
 * and starts collecting enemies; Apply then switches hook, enemies and effect on and starts the
 * wait. The way back is split: OnEndTrigger restores the enemies and the effect, OnPeriodEnd takes
 * the hook off, and OnPeriodCutShort undoes both changes by itself.
 */
#include "game/buffs/PeaceEnemyBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/HitRounding.h"
#include "game/buffs/IBuffHelper.h"
#include "game/buffs/PeaceEnemyBuffEffectSettings.h"
#include "game/player/Player.h"
#include "game/units/enemies/EnemyController.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"

namespace Game::Buffs {

ILevelBuff*
PeaceEnemyBuff::Create(Engine::SceneObject& target,
                       const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                       IBuffHelper& buffHelper) {
    return AddInitialized<PeaceEnemyBuff>(target, phAbilityData, buffHelper);
}

void PeaceEnemyBuff::Initialization(
    Engine::SceneObject& target,
    const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
    IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 3);
    _peaceTime = parameters.GetFloat(0);
    _persentAttack = parameters.GetInt(1);
    _cooldownTime = parameters.GetFloat(2);
    // On a target without a Player just the three numbers are set: no hook, no screen effect and
    // no enemy action.
    if (!target.GetComponent<Player::Player>())
        return;
    _attackChanger.Reset(FindAttackChanger(target), Units::ChangeHPFunc::Bind(this, &PeaceEnemyBuff::ChangeAttack));
    InitEffect(buffHelper);
    // The controller keeps the action for the mission; it must not reach this ability once it is gone.
    buffHelper.RegisterEnemyAction(
        [self = Engine::ObjectRef<PeaceEnemyBuff>(this)](Units::Enemies::EnemyController* enemy) {
            if (PeaceEnemyBuff* buff = self.Get())
                buff->RegisterEnemy(enemy);
        });
}

void PeaceEnemyBuff::InitEffect(IBuffHelper& buffHelper) {
    const auto* settings = BuffEffectLoader::FindSettings<PeaceEnemyBuffEffectSettings>(
        buffHelper, Metagame::MetagameTablesData::PlayerHelpers::BuffType::PeaceEnemy);
    // Without settings the trigger names stay empty and the animator unset; the ability still
    // works, just without its screen effect.
    if (!settings)
        return;
    _startTriggerID = settings->StartTriggerID;
    _endTriggerID = settings->EndTriggerID;
    Engine::SceneObject* effect =
        BuffEffectLoader::Instantiate({}, settings->ScreenEffectName, BuffEffectLoader::ScreenLayer(buffHelper));
    if (!effect)
        return;
    // A missing particle system, renderer or material skips only the shader; the animator below is
    // looked up either way.
    if (const auto* particles = effect->GetComponentInChildren<Engine::Render::ParticleSystem>(true))
        if (auto* renderer = particles->GetComponent<Engine::Render::ParticleSystemRenderer>())
            if (auto material = renderer->material())
                material->SetShader(settings->Shader);
    _animator = effect->GetComponentInChildren<Engine::Animator>(true);
}

// Entries stay in the list after their enemy is gone; SetTargetMode skips those.
void PeaceEnemyBuff::RegisterEnemy(Units::Enemies::EnemyController* enemy) {
    if (enemy)
        _enemies.emplace_back(enemy);
}

void PeaceEnemyBuff::SetTargetMode(Units::TargetType targetType) {
    for (const auto& enemy : _enemies)
        if (Units::Enemies::EnemyController* alive = enemy.Get())
            alive->SetTargetType(targetType);
}

void PeaceEnemyBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    _attackChanger.Reregister();
    SetTargetMode(Units::TargetType::Peace);
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_startTriggerID);
    StartSingleWaitPeriod(_peaceTime);
    ActivateCommon(activatorHelper);
}

void PeaceEnemyBuff::OnEndTrigger() {
    SetTargetMode(Units::TargetType::Default);
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_endTriggerID);
}

void PeaceEnemyBuff::OnPeriodEnd() {
    _attackChanger.UnregisterAll();
    InvokeFinishCallback();
}

// Does the work of both normal end steps, but fires no end animation and does not call the finish
// callback.
void PeaceEnemyBuff::OnPeriodCutShort() {
    SetTargetMode(Units::TargetType::Default);
    _attackChanger.UnregisterAll();
}

Units::ChangeHPInfo& PeaceEnemyBuff::ChangeAttack(Units::ChangeHPInfo& changeHPInfo) {
    // The negated per cent turns the addition into a cut: a hit of 40 at 25 per cent becomes 40 -
    // 10 = 30.
    changeHPInfo.ChangeHP = AddPercent(changeHPInfo.ChangeHP, -static_cast<float>(_persentAttack));
    return changeHPInfo;
}

} // namespace Game::Buffs
