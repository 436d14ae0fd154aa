#pragma once

#include "ui/metagame/ICloseButton.h"
#include "ui/metagame/StateCloseButton.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIEvent.h"

#include <functional>

namespace UI::Metagame::View {

// The one corner button of the map screen: one button per visible state, only that one shown. Each open rebinds
// the shown button, so its click either raises the state's event or hands the event to the caller's action, which
// decides whether to raise it.
class CloseButton : public Engine::Component, public ICloseButton {
public:
    using Action = std::function<void(Engine::UI::UIEvent<>&)>;

    void Open(StateCloseButton state) override;
    void Open(StateCloseButton state, bool save);
    void Open(StateCloseButton state, const Action& action);
    // With `save` the state is remembered, whatever its value, before it is shown.
    void Open(StateCloseButton state, bool save, const Action& action);
    // Shows the remembered state again.
    void OpenLastState();

    StateCloseButton state() const { return _state; }
    Engine::UI::UIEvent<>& toHomeEvent() { return _toHomeEvent; }
    Engine::UI::UIEvent<>& toMapEvent() { return _toMapEvent; }
    Engine::UI::UIEvent<>& closeWindowEvent() { return _closeWindowEvent; }
    Engine::UI::UIEvent<>& closeQuestEvent() { return _closeQuestEvent; }

    // Editor values, read when the component initialises.
    void SetButtons(Engine::UI::Button* toHome, Engine::UI::Button* toMap, Engine::UI::Button* closeWindow,
                    Engine::UI::Button* closeQuest);

    HALVO_FIELDS(CloseButton, HALVO_FIELD(_toHomeButton, "_toHomeButton"), HALVO_FIELD(_toMapButton, "_toMapButton"),
                 HALVO_FIELD(_closeWindowButton, "_closeWindowButton"),
                 HALVO_FIELD(_closeQuestButton, "_closeQuestButton"), HALVO_FIELD(_toHomeEvent, "_toHomeEvent"),
                 HALVO_FIELD(_toMapEvent, "_toMapEvent"), HALVO_FIELD(_closeWindowEvent, "_closeWindowEvent"),
                 HALVO_FIELD(_closeQuestEvent, "_closeQuestEvent"))

protected:
    void Awake() override;

private:
    void Init();
    void Show(Engine::UI::CanvasGroup* shown);
    static void SetVisible(Engine::UI::CanvasGroup* group, bool visible);
    static void Rebind(Engine::UI::Button* button, Engine::UI::UIEvent<>& event, const Action& action);

    Engine::ObjectRef<Engine::UI::Button> _toHomeButton;
    Engine::ObjectRef<Engine::UI::Button> _toMapButton;
    Engine::ObjectRef<Engine::UI::Button> _closeWindowButton;
    Engine::ObjectRef<Engine::UI::Button> _closeQuestButton;
    Engine::UI::UIEvent<> _toHomeEvent;
    Engine::UI::UIEvent<> _toMapEvent;
    Engine::UI::UIEvent<> _closeWindowEvent;
    Engine::UI::UIEvent<> _closeQuestEvent;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroupToHome;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroupToMap;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroupCloseWindowButton;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroupCloseQuestButton;
    StateCloseButton _state = StateCloseButton::Hide;
    bool inited = false;
};

} // namespace UI::Metagame::View
