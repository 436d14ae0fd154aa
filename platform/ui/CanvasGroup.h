#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

namespace Engine::UI {

// Alpha and input switches for a whole subtree. The groups that apply to an object are the enabled groups on it
// and on its ancestors, up to and including the first that ignores its parents' groups.
class CanvasGroup final : public Engine::Component {
public:
    CanvasGroup() = default;

    float alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // Every group that applies to the object is interactable.
    static bool AllowsInteraction(const Engine::SceneObject& object);
    // Every group that applies to the object blocks raycasts, so pointers can hit it.
    static bool AllowsRaycasts(const Engine::SceneObject& object);
    // The product of the alphas of the groups that apply.
    static float EffectiveAlpha(const Engine::SceneObject& object);

    HALVO_FIELDS(CanvasGroup, HALVO_FIELD(_alpha, "alpha"), HALVO_FIELD(_interactable, "interactable"),
                 HALVO_FIELD(_blocksRaycasts, "blocksRaycasts"), HALVO_FIELD(_ignoreParentGroups, "ignoreParentGroups"))

protected:
    // A group read from a file holds its alpha within 0..1.
    void Awake() override { SetAlpha(_alpha); }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine::UI
