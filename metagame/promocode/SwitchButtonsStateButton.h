#pragma once

#include "metagame/promocode/LibraryPanelState.h"

#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

namespace Metagame::PromoCode {

class LibraryButtonStatePanel;

// A tab button of the library's panel: its click switches the panel, which injects itself, to the button's state.
class SwitchButtonsStateButton final : public Engine::Component,
                                       public Halvo::Game::Patterns::Injectors::IInject<LibraryButtonStatePanel*> {
public:
    void Inject(LibraryButtonStatePanel* panel) override { _panel = panel; }
    void OnClick();
    LibraryPanelState state() const { return _state; }

    HALVO_FIELDS(SwitchButtonsStateButton, HALVO_FIELD(_state, "_state"), HALVO_FIELD(_button, "_button"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LibraryPanelState _state = LibraryPanelState::Building;
    Engine::ObjectRef<Engine::UI::Button> _button;
    LibraryButtonStatePanel* _panel = nullptr;
};

} // namespace Metagame::PromoCode
