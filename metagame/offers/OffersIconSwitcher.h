/*
 * Declares a component that delays a change of picture until an animation reaches the right
 * moment. The sprite waits in a field between the call to Switch and the trigger event that
 * applies it, so both the animator and the event must be set for the picture to change.
 */
#pragma once

#include "core/adapters/TriggerEnabledEvent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace Metagame::Offers {

// The offers button's icon: the picture changes when the switch animation enables its trigger.
class OffersIconSwitcher final : public Engine::Component {
public:
    // Stores the sprite and fires the switch trigger.
    void Switch(Engine::UI::SpriteRef replaceSprite);
    const Engine::UI::SpriteRef& replaceSprite() const { return _replaceSprite; }
    void Setup(Engine::Animator* animator, Engine::UI::Image* image,
               Halvo::Core::TriggerEnabledEvent* switchTriggerEvent);

    HALVO_FIELDS(OffersIconSwitcher, HALVO_FIELD(_animator, "_animator"), HALVO_FIELD(_switchTrigger, "_switchTrigger"),
                 HALVO_FIELD(_image, "_image"), HALVO_FIELD(_switchTriggerEvent, "_switchTriggerEvent"))

protected:
    void Awake() override;

private:
    void Bind();
    void OnSwitchTrigger();

    Engine::ObjectRef<Engine::Animator> _animator;
    // Must match the name of a trigger in the animator.
    std::string _switchTrigger = "Switch";
    Engine::ObjectRef<Engine::UI::Image> _image;
    Engine::ObjectRef<Halvo::Core::TriggerEnabledEvent> _switchTriggerEvent;
    // Holds one sprite only: a second Switch before the event replaces the first, which is then
    // never shown.
    Engine::UI::SpriteRef _replaceSprite;
};

} // namespace Metagame::Offers
