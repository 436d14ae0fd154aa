/*
 * Runs a charge button whose interactable state says that a charge is ready. RefreshHelper turns
 * it on at a full fill, a press turns it off and runs the activation, and the next refresh decides
 * again.
 */
#include "game/presentation/HelperButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/EventTrigger.h"

#include <string>
#include <utility>

namespace UI::Elements {

void HelperButton::Start() {
    if (Engine::UI::Button* helper = _helper.Get())
        helper->SetInteractable(false);
}

void HelperButton::SetActivateHelperSetActivateHelperAction(Runtime::Delegate<void()> activateHelper) {
    Engine::UI::Button* helper = _helper.Get();
    if (!helper)
        return;
    helper->sceneObject()
        .GetOrAddComponent<Engine::UI::EventTrigger>()
        ->AddEntry(Engine::UI::EventTriggerType::PointerDown)
        .callback.AddListener([button = _helper, activate = std::move(activateHelper)](Engine::UI::BaseEventData&) {
            Engine::UI::Button* live = button.Get();
            // The press comes through the event trigger and not the button's own click, so the
            // interactable state has to be checked here.
            if (!live || !live->interactable())
                return;
            // Turned off before the activation runs, so a refresh made inside the activation has
            // the last word.
            live->SetInteractable(false);
            if (activate)
                activate();
        });
    helper->SetInteractable(false);
    if (Engine::UI::Image* fill = _helperBackground.Get())
        fill->SetFillAmount(0.0f);
}

void HelperButton::RefreshHelper(float fillAmount, std::int32_t _helperCount) {
    if (Engine::UI::Image* fill = _helperBackground.Get())
        fill->SetFillAmount(fillAmount);
    // A fill of 0.99 keeps the button off and 1.0 turns it on; the count is only shown.
    if (Engine::UI::Button* helper = _helper.Get())
        helper->SetInteractable(fillAmount >= 1.0f);
    if (Engine::UI::Text* count = _countText.Get())
        count->SetText(std::to_string(_helperCount));
}

} // namespace UI::Elements
