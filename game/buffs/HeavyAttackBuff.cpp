/*
 * Raises the hero's next hits by a percentage and ends by counting hits, not by time.
 * Initialization ties ApplyHeavyAttack to the hero's attack changer and sets up the counter,
 * animator and flipped parts of the effect. Apply adds charges; each hit that then passes through
 * ApplyHeavyAttack spends one, and the last one unregisters the function and reports the finish.
 * _heavyAttackCount is the state both sides share, and it decides when to register and when to let
 * go.
 */
#include "game/buffs/HeavyAttackBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/HeavyAttackBuffEffectSettings.h"
#include "game/buffs/HitRounding.h"
#include "game/buffs/IBuffHelper.h"
#include "game/utilites/TransformUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"

#include <string>

namespace Game::Buffs {

ILevelBuff*
HeavyAttackBuff::Create(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper) {
    return AddInitialized<HeavyAttackBuff>(target, phAbilityData, buffHelper);
}

void HeavyAttackBuff::Initialization(
    Engine::SceneObject& target,
    const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
    IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 3);
    _attackAmount = parameters.GetInt(0);
    _persentDamage = parameters.GetInt(1);
    _cooldownTime = parameters.GetFloat(2);
    _attackChanger.Reset(FindAttackChanger(target),
                         Units::ChangeHPFunc::Bind(this, &HeavyAttackBuff::ApplyHeavyAttack));
    InitEffect(target, buffHelper);
}

void HeavyAttackBuff::InitEffect(Engine::SceneObject& target, IBuffHelper& buffHelper) {
    const auto* settings = BuffEffectLoader::FindSettings<HeavyAttackBuffEffectSettings>(
        buffHelper, Metagame::MetagameTablesData::PlayerHelpers::BuffType::HeavyAttacks);
    // Without settings the hits are still counted and raised; only the counter, animation and
    // flipping are absent.
    if (!settings)
        return;
    _startTriggerID = settings->StartTriggerID;
    _endTriggerID = settings->EndTriggerID;
    Engine::SceneObject* effect =
        BuffEffectLoader::Instantiate({}, settings->EffectName, BuffEffectLoader::Bone(target, settings->BoneName));
    if (!effect)
        return;
    // The engine's text has no material of its own, so ShaderText has nothing to go on.
    _heavyAttackCountText = effect->GetComponentInChildren<Engine::UI::Text>(true);
    _animator = effect->GetComponent<Engine::Animator>();
    if (auto* flipActor = target.GetComponent<Player::IFlipSkeletonInfo>()) {
        _flipActor = flipActor;
        flipActor->SetFlipCallback(Player::IFlipSkeletonInfo::FlipAction::Bind(this, &HeavyAttackBuff::Flip));
    }
    // Names that match no descendant are left out, so Flip works only on transforms that were
    // found.
    for (const FlipObjectParams& params : settings->FlipObjects)
        if (Engine::Transform* found = Utilites::TransformUtils::GetChildWithName(effect->transform(), params.Name))
            _flipObjects.emplace_back(found, params.Invert);
    for (Engine::Render::ParticleSystem* particles :
         effect->GetComponentsInChildren<Engine::Render::ParticleSystem>(true))
        if (auto* renderer = particles->GetComponent<Engine::Render::ParticleSystemRenderer>())
            if (auto material = renderer->material())
                material->SetShader(settings->ShaderEffect);
}

void HeavyAttackBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    // Without a weapon no hit would ever count the charge off, and the ability would never end.
    if (!_attackChanger.changer())
        return;
    // This test must come before the addition, because only an empty charge needs a new
    // registration. With 2 hits left and 5 added the count becomes 7, and each hit is still raised
    // once.
    if (_heavyAttackCount < 1)
        _attackChanger.Reregister();
    _heavyAttackCount += _attackAmount;
    ShowCount();
    if (Player::IFlipSkeletonInfo* flipActor = _flipActor.Get())
        flipActor->InitFlip();
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_startTriggerID);
    ActivateCommon(activatorHelper);
}

// Changes the caller's record in place and returns the same reference; with no charge left the hit
// passes through untouched.
Units::ChangeHPInfo& HeavyAttackBuff::ApplyHeavyAttack(Units::ChangeHPInfo& changeHPInfo) {
    if (_heavyAttackCount <= 0)
        return changeHPInfo;
    --_heavyAttackCount;
    ShowCount();
    // The last charged hit closes the ability here, yet it still gets its bonus below, after the
    // finish callback has run.
    if (_heavyAttackCount < 1) {
        _attackChanger.UnregisterAll();
        if (Engine::Animator* animator = _animator.Get())
            animator->SetTrigger(_endTriggerID);
        InvokeFinishCallback();
    }
    // A hit of 15 at 50 per cent gives 22.5 and is rounded to 22; a hit of 25 gives 37.5 and
    // becomes 38.
    changeHPInfo.ChangeHP = AddPercent(changeHPInfo.ChangeHP, static_cast<float>(_persentDamage));
    return changeHPInfo;
}

// The text is not refreshed by itself, so every change of _heavyAttackCount has to be followed by
// this call.
void HeavyAttackBuff::ShowCount() {
    if (Engine::UI::Text* text = _heavyAttackCountText.Get())
        text->SetText(std::to_string(_heavyAttackCount));
}

void HeavyAttackBuff::Flip(bool flip) {
    Utilites::TransformUtils::FlipTransforms(_flipObjects, flip);
}

} // namespace Game::Buffs
