/*
 * Changes an icon in the middle of an animation: Switch keeps the sprite and starts the animator,
 * and the trigger event later calls OnSwitchTrigger, which puts the sprite on the image.
 */
#include "metagame/offers/OffersIconSwitcher.h"

#include <utility>

namespace Metagame::Offers {

void OffersIconSwitcher::Awake() {
    Bind();
}

void OffersIconSwitcher::Setup(Engine::Animator* animator, Engine::UI::Image* image,
                               Halvo::Core::TriggerEnabledEvent* switchTriggerEvent) {
    _animator = animator;
    _image = image;
    _switchTriggerEvent = switchTriggerEvent;
    Bind();
}

void OffersIconSwitcher::Bind() {
    if (Halvo::Core::TriggerEnabledEvent* trigger = _switchTriggerEvent.Get()) {
        const auto listener = Engine::UI::UIEvent<>::Listener::Bind(this, &OffersIconSwitcher::OnSwitchTrigger);
        // Bind can run twice, from Awake and from Setup; removing the listener first keeps it from
        // being called twice per event.
        trigger->enable().RemoveListener(listener);
        trigger->enable().AddListener(listener);
    }
}

void OffersIconSwitcher::Switch(Engine::UI::SpriteRef replaceSprite) {
    _replaceSprite = std::move(replaceSprite);
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_switchTrigger);
}

void OffersIconSwitcher::OnSwitchTrigger() {
    if (Engine::UI::Image* image = _image.Get())
        image->SetSprite(_replaceSprite);
}

} // namespace Metagame::Offers
