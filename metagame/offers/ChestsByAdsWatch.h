#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"

namespace Metagame::Offers {

// The watch-an-advert button of the chests page: a press raises `click`. Each frame it is interactable while
// enabled or once the game clock has reached the cool-down's end.
class ChestsByAdsWatch : public Engine::Component {
public:
    void Setup(Runtime::DateTime expire, bool isButtonEnabled);

    Engine::UI::UIEvent<>& click() { return _click; }
    Runtime::DateTime expire() const { return _expire; }
    bool isEnabled() const { return _isEnabled; }

    void SetButton(Engine::UI::Button* button) { _button = button; }

    HALVO_FIELDS(ChestsByAdsWatch, HALVO_FIELD(_button, "_button"), HALVO_FIELD(_click, "click"))

protected:
    void Awake() override;
    void Update() override;

private:
    void ButtonOnClick();

    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::UI::UIEvent<> _click;
    Runtime::DateTime _expire;
    bool _isEnabled = true;
};

} // namespace Metagame::Offers
