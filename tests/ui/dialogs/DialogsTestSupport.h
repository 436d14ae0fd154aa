/*
 * Builds the small scene a dialog test needs and reads back its state. DialogObject makes an
 * inactive object whose VisibleAnimator drives a two-state controller, AddButton hangs buttons
 * under it, and IsVisible and ResultOf report what a test then sees. The caller adds its dialog
 * component and activates the object last.
 */
#pragma once

#include "core/adapters/VisibleAnimator.h"
#include "core/asyncs/Promise.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

#include <memory>
#include <optional>
#include <string>

namespace DialogsTesting {

// Hidden (default) and Visible on the bool "Visible", as the dialogs' animators are authored.
inline std::shared_ptr<const Engine::AnimatorController> VisibilityController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->parameters = {{"Visible", Engine::AnimatorControllerParameterType::Bool}};
    Engine::AnimatorControllerLayer layer;
    Engine::AnimatorState hidden;
    hidden.name = "Hidden";
    Engine::AnimatorState visible;
    visible.name = "Visible";
    layer.states = {hidden, visible};
    controller->layers = {layer};
    return controller;
}

// An inactive object with a visibility animator: add the dialog and its buttons, then activate it.
inline Engine::SceneObject* DialogObject(const std::string& name) {
    auto* object = Engine::SceneObject::Create(name);
    // Deactivated before the first component is added, so the animator has its controller and the
    // VisibleAnimator its animator before the object becomes active.
    object->SetActive(false);
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetController(VisibilityController());
    object->AddComponent<Halvo::Core::VisibleAnimator>()->SetAnimator(animator);
    return object;
}

inline Engine::UI::Button* AddButton(Engine::SceneObject* dialog, const std::string& name) {
    return Engine::SceneObject::Create(name, dialog)->AddComponent<Engine::UI::Button>();
}

// Dereferences the VisibleAnimator unchecked, so the object must carry one, as those from
// DialogObject do.
inline bool IsVisible(const Engine::SceneObject* dialog) {
    return dialog->GetComponent<Halvo::Core::VisibleAnimator>()->isVisible();
}

// Peeks at the promise without waiting: nullopt while it is pending, and GetResult is reached only
// once it has completed.
template <class T> std::optional<T> ResultOf(const Halvo::Core::Asyncs::Promise<T>& promise) {
    auto awaiter = promise.GetAwaiter();
    if (!awaiter->IsCompleted())
        return std::nullopt;
    return awaiter->GetResult();
}

} // namespace DialogsTesting
