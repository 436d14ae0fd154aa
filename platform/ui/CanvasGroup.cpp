/*
 * Combines the switches of the canvas groups on an object and its ancestors. One walk up the
 * hierarchy picks the groups that apply, and each query gives it a visitor that either stops at
 * the first refusal or multiplies alphas to the end.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine::UI {

namespace {
// Calls `visit` with each group that applies, nearest first; stops when it returns false.
template <class Visit> void ForEachApplyingGroup(const Engine::SceneObject& object, Visit visit) {
    for (const Engine::Transform* at = &object.transform(); at; at = at->parent()) {
        bool stop = false;
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            if (!visit(*group))
                return;
            // Recorded rather than acted on, so the other groups on this same object are still
            // visited before the walk ends.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop)
            return;
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const Engine::SceneObject& object) {
    bool allowed = true;
    // The assignment is also the visitor's result: the first false ends the walk and stays in
    // allowed.
    ForEachApplyingGroup(object, [&](const CanvasGroup& group) { return allowed = group.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Engine::SceneObject& object) {
    bool allowed = true;
    ForEachApplyingGroup(object, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts(); });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const Engine::SceneObject& object) {
    float alpha = 1.0f;
    ForEachApplyingGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

} // namespace Engine::UI
