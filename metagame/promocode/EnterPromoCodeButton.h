#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Metagame::PromoCode {

// The library panel's enter button: interactable with its active picture, or not with its inactive one.
class EnterPromoCodeButton final : public Engine::Component {
public:
    void SetState(bool active);
    Engine::UI::Button* button() const { return _button.Get(); }

    HALVO_FIELDS(EnterPromoCodeButton, HALVO_FIELD(_button, "_button"), HALVO_FIELD(_image, "_image"),
                 HALVO_FIELD(_activeSprite, "_activeSprite"), HALVO_FIELD(_inactiveSprite, "_inactiveSprite"))

private:
    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<Engine::UI::Image> _image;
    Engine::UI::SpriteRef _activeSprite;
    Engine::UI::SpriteRef _inactiveSprite;
};

} // namespace Metagame::PromoCode
