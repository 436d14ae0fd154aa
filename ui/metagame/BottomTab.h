#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"

#include <functional>

namespace UI::Metagame::Windows::MainWindow {

// A button of the main window's bottom bar, with a selected and an unselected look.
class BottomTab : public Engine::Component {
public:
    void SetClickAction(std::function<void()> action);
    // The selected tab is not clickable and takes the inactive width.
    void SetSelect(bool select);

    Engine::UI::Button* button() const { return _button.Get(); }

    // Editor values.
    void SetViews(Engine::Transform* activeState, Engine::Transform* inactiveState, Engine::UI::Button* button,
                  Engine::UI::LayoutElement* layoutElement, float actWidth, float inactWidth);

    HALVO_FIELDS(BottomTab, HALVO_FIELD(_activeState, "_activeState"), HALVO_FIELD(_inactiveState, "_inactiveState"),
                 HALVO_FIELD(_button, "_button"), HALVO_FIELD(_layoutElement, "_layoutElement"),
                 HALVO_FIELD(_actWidth, "_actWidth"), HALVO_FIELD(_inactWidth, "_inactWidth"))

private:
    Engine::ObjectRef<Engine::Transform> _activeState;
    Engine::ObjectRef<Engine::Transform> _inactiveState;
    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<Engine::UI::LayoutElement> _layoutElement;
    float _actWidth = 0.0f;
    float _inactWidth = 0.0f;
};

} // namespace UI::Metagame::Windows::MainWindow
