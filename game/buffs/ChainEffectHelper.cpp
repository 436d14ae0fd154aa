/*
 * Moves, scales and turns one reusable chain object for each jump, then restarts its animation and
 * rewrites its damage text.
 */
#include "game/buffs/ChainEffectHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/NumberFormat.h"

namespace Game::Buffs {

void ChainEffectHelper::Awake() {
    _animator = GetComponent<Engine::Animator>();
}

void ChainEffectHelper::SetChain(Engine::Vector3 position, Engine::Vector3 scale, Engine::Quaternion quaternion,
                                 float damage) {
    Engine::Transform* chain = _chainTransform.Get();
    if (!chain)
        return;
    transform().SetPosition(position);
    // With a _chainWidth of 2, a scale of 6 becomes a local scale of 3.
    chain->SetLocalScale(scale / _chainWidth);
    chain->SetRotation(quaternion);
    if (Engine::Animator* animator = _animator.Get()) {
        // Clears a trigger still pending from an earlier jump, so that one jump leaves one trigger
        // set.
        animator->ResetTrigger(_triggerID);
        animator->SetTrigger(_triggerID);
    }
    if (Engine::UI::Text* text = _text.Get())
        text->SetText(Runtime::NumberFormat::ToString(damage));
}

} // namespace Game::Buffs
