#pragma once

#include "metagame/promocode/ButtonStateSettings.h"
#include "metagame/promocode/LibraryPanelState.h"

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Metagame::PromoCode {

// The two tabs of the library's panel, building and share: one button whose picture and two texts follow the
// state, and the dot that marks a new code until the share tab is opened.
class LibraryButtonStatePanel final : public Engine::Component {
public:
    // Nothing for the current state; otherwise the state's first settings row, the texts' colours, the dot
    // (hidden on Share), then StateChanged.
    void SwitchState(LibraryPanelState state);
    // Shows the new-code dot.
    void SetNewPromoDot();
    LibraryPanelState currentState() const { return _currentState; }

    Runtime::Event<LibraryPanelState> StateChanged;

    HALVO_FIELDS(LibraryButtonStatePanel, HALVO_FIELD(_states, "_states"), HALVO_FIELD(_buttonImage, "_buttonImage"),
                 HALVO_FIELD(_firstText, "_firstText"), HALVO_FIELD(_secondText, "_secondText"),
                 HALVO_FIELD(_activeColor, "_activeColor"), HALVO_FIELD(_inactiveColor, "_inactiveColor"),
                 HALVO_FIELD(_newPromoDot, "_newPromoDot"))

protected:
    // Injects itself into the switch buttons below, then shows the building tab.
    void Awake() override;

private:
    std::vector<ButtonStateSettings> _states;
    Engine::ObjectRef<Engine::UI::Image> _buttonImage;
    Engine::ObjectRef<Engine::UI::Text> _firstText;
    Engine::ObjectRef<Engine::UI::Text> _secondText;
    Engine::Color _activeColor = Engine::Color::white();
    Engine::Color _inactiveColor = Engine::Color::white();
    Engine::ObjectRef<Engine::SceneObject> _newPromoDot;
    LibraryPanelState _currentState = LibraryPanelState::None;
};

} // namespace Metagame::PromoCode
