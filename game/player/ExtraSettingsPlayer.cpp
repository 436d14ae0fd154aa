/*
 * Moves a skin's attachment points from its settings template onto a freshly built skeleton and
 * wires them to the hero. Replacing does the work in order: it copies each listed object under its
 * matching bone, swaps the template handles for the copies, then passes them to the health, body
 * and player components of the skeleton's parent. The _new handles and _healingEffect keep the
 * result, which the getters and the heal methods read afterwards, so those are meaningful once
 * Replacing has run.
 */
#include "game/player/ExtraSettingsPlayer.h"

#include "game/player/HeroAnimationEventsReciever.h"
#include "game/player/PhysicsController.h"
#include "game/player/Player.h"
#include "game/units/HealthController.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Renderer.h"

#include <stdexcept>

namespace Game::Player {

namespace {

// The result is a view, not a copy, so use it before the object is renamed or destroyed.
std::string_view NameOf(const Engine::Transform* transform) {
    return transform ? std::string_view(transform->sceneObject().name()) : std::string_view();
}

} // namespace

void ExtraSettingsPlayer::Replacing(Engine::Transform* skeletonTransform, int orderLayer) {
    // Thrown before any handle is changed, so a failed call leaves the previous spawn's results in
    // place.
    if (!skeletonTransform)
        throw std::invalid_argument("ExtraSettingsPlayer::Replacing: no skeleton transform; create the hero's "
                                    "skeleton under the hero root first");
    Engine::Transform* hangLeft = _hangPointLeft.Get();
    Engine::Transform* hangRight = _hangPointRight.Get();
    // Each handle starts at the template's own object and stays there when no copy is made for it
    // below.
    _newProfileTransform = _profileTransform;
    _newAbilityPoint = _abilityPoint;
    Engine::Transform* up = _healEffectUp.Get();
    Engine::Transform* down = _healEffectDown.Get();
    Engine::Transform* heal = _healEffect.Get();
    Engine::Transform* root = skeletonTransform->parent();

    for (const TransformRef& entry : _replacingTransform) {
        Engine::Transform* source = entry.Get();
        if (!source || !source->parent())
            continue;
        // The search starts at the hero root, so the bone may sit at any depth under it. An entry
        // without a matching bone is skipped and the rest still go on.
        Engine::Transform* bone = FindChild(NameOf(source->parent()), root);
        if (!bone)
            continue;
        Engine::SceneObject* copyObject = Engine::Object::Instantiate(&source->sceneObject(), bone, false);
        if (!copyObject)
            continue;
        Engine::Transform* copy = &copyObject->transform();
        if (source == _hangPointLeft.Get())
            hangLeft = copy;
        if (source == _hangPointRight.Get())
            hangRight = copy;
        // The comparison works because the handle was seeded with the template's point above;
        // after the first match it holds the copy.
        if (source == _newProfileTransform.Get())
            _newProfileTransform = copy;
        // The three heal transforms are looked up by name inside the copy, because the template's
        // handles still point at the template's children.
        if (source == _effectPoint.Get()) {
            heal = FindChild(NameOf(_healEffect.Get()), copy);
            up = FindChild(NameOf(_healEffectUp.Get()), copy);
            down = FindChild(NameOf(_healEffectDown.Get()), copy);
        }
        if (source == _newAbilityPoint.Get())
            _newAbilityPoint = copy;
    }

    if (root) {
        if (auto* health = root->GetComponent<Units::HealthController>())
            health->SetProfileTransform(_newProfileTransform.Get());
        if (auto* body = root->GetComponent<PhysicsController>()) {
            body->SetHangPoint(MoveType::Left, hangLeft);
            body->SetHangPoint(MoveType::Right, hangRight);
        }
    }
    Player* player = root ? root->GetComponent<Player>() : nullptr;
    if (player)
        skeletonTransform->sceneObject().AddComponent<HeroAnimationEventsReciever>()->SetEvents(*player);

    // The two parts of the effect go on either side of the skin's layer: with orderLayer 10,
    // renderers authored at 0 end at 11 for the upper part and 9 for the lower.
    SetRenderOrderInChildren(up, orderLayer + 1);
    SetRenderOrderInChildren(down, orderLayer - 1);

    _healingEffect = heal ? heal->GetComponent<Effects::HealEffect>() : nullptr;
    if (Effects::HealEffect* effect = _healingEffect.Get())
        effect->Stop(true);
    if (player) {
        // The settings outlive a mission's hero, but the action must not outlive the settings.
        Engine::ObjectRef<ExtraSettingsPlayer> self(this);
        // The action captures the weak handle instead of this, so a call after the settings are
        // destroyed does nothing.
        player->SetPlayHealEffectAction([self] {
            if (ExtraSettingsPlayer* settings = self.Get())
                settings->PlayHealEffect();
        });
        player->SetHookJumpImpulse(_hookJumpImpulse);
        player->SetExtraSettings(this);
    }
}

void ExtraSettingsPlayer::PlayHealEffect() {
    if (Effects::HealEffect* effect = _healingEffect.Get())
        effect->Play();
}

void ExtraSettingsPlayer::SetHealPotionItemIcon(const Effects::HealEffect::SpriteSetter& spriteSetter) {
    if (Effects::HealEffect* effect = _healingEffect.Get())
        effect->SetHealPotionItemIcon(spriteSetter);
}

Engine::Transform* ExtraSettingsPlayer::FindChild(std::string_view name, Engine::Transform* root) {
    if (!root)
        return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        if (NameOf(child).find(name) != std::string_view::npos)
            return child;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct match on the second.
        if (Engine::Transform* found = FindChild(name, child))
            return found;
    }
    return nullptr;
}

void ExtraSettingsPlayer::SetRenderOrderInChildren(Engine::Transform* transform, int orderLayer) {
    if (!transform)
        return;
    // The offset is added, not assigned, which keeps the renderers' order among themselves: 0 and
    // 2 with an offset of 11 become 11 and 13. A second call on the same objects shifts them
    // again.
    for (auto* renderer : transform->sceneObject().GetComponentsInChildren<Engine::Render::Renderer>(true))
        renderer->SetSortingOrder(renderer->sortingOrder() + orderLayer);
}

} // namespace Game::Player
