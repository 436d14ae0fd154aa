/*
 * Connects a UI toggle to the saved setting for showing all offers: Awake loads the setting into
 * the toggle, and a later change is stored, saved and followed by a controller rebuild.
 */
#include "metagame/offers/ShowAllOffersToggle.h"

#include "metagame/offers/OffersController.h"
#include "metagame/offers/UserOffersConfig.h"

#include "platform/engine/Object.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Toggle.h"

namespace Metagame::Offers {

void ShowAllOffersToggle::Awake() {
    UserOffersConfig* records = _offersConfig.Get();
    if (records)
        records->Load();
    if (Engine::UI::Toggle* toggle = GetComponent<Engine::UI::Toggle>()) {
        // Set without notifying, so start-up does not count as a change. Without a config the
        // toggle starts off.
        toggle->SetIsOnWithoutNotify(records && records->showAllOffers());
        toggle->onValueChanged().AddListener(
            Engine::UI::UIEvent<bool>::Listener::Bind(this, &ShowAllOffersToggle::OnValueChanged));
    }
}

void ShowAllOffersToggle::SetOffersConfig(UserOffersConfig* offersConfig) {
    // Only swaps the reference; a toggle already set up in Awake keeps its state.
    _offersConfig = offersConfig;
}

void ShowAllOffersToggle::OnValueChanged(bool value) {
    OffersController* controller = Engine::Object::FindObjectOfType<OffersController>();
    if (!controller)
        return;
    if (controller->isWindowVisible()) {
        Runtime::Log::Error("Please dont use ShowAllOffersToggle when Offers window is visible");
        return;
    }
    UserOffersConfig* records = _offersConfig.Get();
    if (!records)
        return;
    // Stored and saved before ReInit, so that whatever the rebuild reads is already the new value.
    records->SetShowAllOffers(value);
    records->Save();
    controller->ReInit();
}

} // namespace Metagame::Offers
