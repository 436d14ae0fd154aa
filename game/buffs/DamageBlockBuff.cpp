#include "game/buffs/DamageBlockBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/DraftFramework.h"
#include "game/player/Player.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/utils/IActivatorHelper.h"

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
    if (auto values = Draft::ReadParams(phAbilityData.Params(), 2)) {
        _blockDamageTime = Draft::ParamFloat((*values)[0]);
        _cooldownTime = Draft::ParamFloat((*values)[1]);
    }
    _damageBlocker = target.GetComponent<Units::IDamageBlocker>();
    if (const auto* player = target.GetComponent<Game::Player::Player>())
        _abilityTransform = player->GetPlayerHelperAbilityTransform();
    InitEffect(Draft::FindEffectSettings<DamageBlockEffectSettings>(buffHelper, BuffType::BlockDamage));
}

void DamageBlockBuff::InitEffect(const DamageBlockEffectSettings* settings) {
    Engine::Transform* anchor = _abilityTransform.Get();
    if (!anchor || !settings)
        return;
    _finishTime = settings->FinishTime;
    Engine::SceneObject* effect = Draft::LoadEffect({}, settings->PrefubName, anchor);
    if (!effect)
        return;
    _animator = effect->GetComponent<Engine::Animator>();
    const auto* skeleton = effect->GetComponent<Engine::Skeleton::SkeletonAnimation>();
    const Engine::Skeleton::SkeletonData* data = skeleton ? skeleton->skeletonDataAsset() : nullptr;
    auto* renderer = effect->GetComponent<Engine::Render::Renderer>();
    if (!data || !renderer)
        return;
    // The atlases name the skeleton's materials; the renderer holds them.
    for (const std::shared_ptr<Engine::Render::Material>& material : renderer->sharedMaterials()) {
        const bool ofAtlas = material && std::ranges::any_of(data->atlases, [&](const auto& atlas) {
                                 return std::ranges::find(atlas.materials, material->name()) != atlas.materials.end();
                             });
        if (ofAtlas)
            material->SetShader(settings->EffectShader);
    }
}

void DamageBlockBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    Block(true);
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger("Start");
    StopAllCoroutines();
    StartCoroutine(Period());
    if (activatorHelper)
        activatorHelper->Activate(UI::Utils::PlayerHelperViewState::CommonActivateState);
}

Engine::Routine DamageBlockBuff::Period() {
    co_await Engine::WaitForSeconds{std::max(0.0f, _blockDamageTime - _finishTime)};
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger("End");
    co_await Engine::WaitForSeconds{_finishTime};
    Block(false);
    if (_finishCallback)
        _finishCallback();
}

void DamageBlockBuff::OnDisable() {
    // The period's routine stops with the object: its block must not outlast it.
    Block(false);
}

void DamageBlockBuff::Block(bool block) {
    if (_blocking == block)
        return;
    _blocking = block;
    if (Units::IDamageBlocker* blocker = _damageBlocker.Get())
        blocker->SetDamageBlock(block);
}

} // namespace Game::Buffs
