#pragma once

#include "game/player/HealEffect.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

#include <string_view>
#include <vector>

namespace Game::Player {

// One hero skin's attachment points, kept on its settings template: the hang hand points, the point for buff and
// health info, the heal effect and the helper ability point, and the skin's hook-jump impulse. At spawn they are
// copied into the bones of the new skeleton and handed to the hero's components.
class ExtraSettingsPlayer : public Engine::Component {
public:
    // Copies the template's objects into the skeleton's bones (each under the bone whose name contains the name
    // of the object's own parent) and hands the copies to the hero root's health, body and hero. Called once per
    // spawn, with the skeleton already under the hero root.
    void Replacing(Engine::Transform* skeletonTransform, int orderLayer);

    Engine::Transform* GetProfileTransform() const { return _newProfileTransform.Get(); }
    Engine::Transform* GetPlayerHelperAbilityTransform() const { return _newAbilityPoint.Get(); }
    void SetHealPotionItemIcon(const Effects::HealEffect::SpriteSetter& spriteSetter);
    Effects::HealEffect* healingEffect() const { return _healingEffect.Get(); }

    // Depth first in child order: the first descendant whose name contains `name`; none when no name matches.
    static Engine::Transform* FindChild(std::string_view name, Engine::Transform* root);
    // Adds `orderLayer` to the sorting order of every renderer on `transform` and below it.
    static void SetRenderOrderInChildren(Engine::Transform* transform, int orderLayer);

    HALVO_FIELDS(ExtraSettingsPlayer, HALVO_FIELD(_replacingTransform, "_replacingTransform"),
                 HALVO_FIELD(_hangPointLeft, "_hangPointLeft"), HALVO_FIELD(_hangPointRight, "_hangPointRight"),
                 HALVO_FIELD(_profileTransform, "_profileTransform"), HALVO_FIELD(_effectPoint, "_effectPoint"),
                 HALVO_FIELD(_healEffectUp, "_healEffectUp"), HALVO_FIELD(_healEffectDown, "_healEffectDown"),
                 HALVO_FIELD(_healEffect, "_healEffect"), HALVO_FIELD(_hookJumpImpulse, "_hookJumpImpulse"),
                 HALVO_FIELD(_abilityPoint, "_abilityPoint"))

private:
    void PlayHealEffect();

    using TransformRef = Engine::ObjectRef<Engine::Transform>;
    std::vector<TransformRef> _replacingTransform;
    TransformRef _hangPointLeft;
    TransformRef _hangPointRight;
    TransformRef _profileTransform;
    TransformRef _effectPoint;
    TransformRef _healEffectUp;
    TransformRef _healEffectDown;
    TransformRef _healEffect;
    float _hookJumpImpulse = 680.0f;
    TransformRef _abilityPoint;
    Engine::ObjectRef<Effects::HealEffect> _healingEffect;
    TransformRef _newProfileTransform;
    TransformRef _newAbilityPoint;
};

} // namespace Game::Player
