/*
 * Blocks damage to the target for a set time and plays an effect on the hero's ability anchor
 * meanwhile. Initialization reads the two times, finds the target's IDamageBlocker and builds the
 * effect; Apply raises the block and starts the period. The block is lifted either when the period
 * ends or when the component is disabled. Both paths go through Block, whose _blocking flag keeps
 * the calls to the blocker paired.
 */
#include "game/buffs/DamageBlockBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

ILevelBuff* DamageBlockBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                    IBuffHelper& buffHelper) {
    auto* buff = target.AddComponent<DamageBlockBuff>();
    buff->Initialization(target, phAbilityData, buffHelper);
    return buff;
}

void DamageBlockBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                     IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 2);
    _blockDamageTime = parameters.GetFloat(0);
    _cooldownTime = parameters.GetFloat(1);
    _damageBlocker = target.GetComponent<Units::IDamageBlocker>();
    // Must come before InitEffect, which hangs the effect on this anchor and gives up without one.
    _abilityTransform = BuffEffectLoader::AbilityAnchor(target);
    InitEffect(BuffEffectLoader::FindSettings<DamageBlockEffectSettings>(buffHelper, BuffType::BlockDamage));
}

void DamageBlockBuff::InitEffect(const DamageBlockEffectSettings* settings) {
    Engine::Transform* anchor = _abilityTransform.Get();
    if (!anchor || !settings)
        return;
    // Taken before the effect is created, so the finish time holds even if the template cannot be
    // instantiated.
    _finishTime = settings->FinishTime;
    // The empty package name selects the default package.
    Engine::SceneObject* effect = BuffEffectLoader::Instantiate({}, settings->PrefubName, anchor);
    if (!effect)
        return;
    // Fetched before the skeleton checks, so an effect without a skeleton or renderer is still
    // animated and just keeps its shaders.
    _animator = effect->GetComponent<Engine::Animator>();
    const auto* skeleton = effect->GetComponent<Engine::Skeleton::SkeletonAnimation>();
    const Engine::Skeleton::SkeletonData* data = skeleton ? skeleton->skeletonDataAsset() : nullptr;
    const auto* renderer = effect->GetComponent<Engine::Render::Renderer>();
    if (!data || !renderer)
        return;
    // The atlases name the skeleton's materials; its renderer holds them.
    for (const std::shared_ptr<Engine::Render::Material>& material : renderer->sharedMaterials()) {
        // A material is matched by name against each atlas's list, so others on the same renderer,
        // and null slots, are left alone.
        const bool ofAtlas = material && std::ranges::any_of(data->atlases, [&material](const auto& atlas) {
                                 return std::ranges::find(atlas.materials, material->name()) != atlas.materials.end();
                             });
        if (ofAtlas)
            material->SetShader(settings->EffectShader);
    }
}

void DamageBlockBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    // The block does not depend on the visuals: with no animator, SetTrigger does nothing and the
    // damage is still blocked.
    Block(true);
    SetTrigger("Start");
    StartActivePeriod(_blockDamageTime, _finishTime);
    ActivateCommon(activatorHelper);
}

void DamageBlockBuff::OnEndTrigger() {
    SetTrigger("End");
}

void DamageBlockBuff::OnPeriodEnd() {
    // Lifted before the callback, so whoever is notified finds the block already gone.
    Block(false);
    InvokeFinishCallback();
}

void DamageBlockBuff::OnDisable() {
    // The period stops with the object: its block must not outlast it.
    Block(false);
}

void DamageBlockBuff::Block(bool block) {
    // Repeated requests stop here: applying again while blocking does not raise a second block,
    // and OnDisable after a normal end does not release one twice.
    if (_blocking == block)
        return;
    // Recorded even when the target has no blocker, so the flag tells what was last requested.
    _blocking = block;
    if (Units::IDamageBlocker* blocker = _damageBlocker.Get())
        blocker->SetDamageBlock(block);
}

void DamageBlockBuff::SetTrigger(const char* trigger) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(trigger);
}

} // namespace Game::Buffs
