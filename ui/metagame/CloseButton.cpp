/*
 * Shows at most one of four buttons and routes its click. Every Open overload ends in the one
 * taking a state, a save flag and an action, which finds the canvas groups if needed, shows the
 * matching one and rebinds its button. The remembered state changes only when saving is asked for,
 * so a temporary state can be undone with OpenLastState.
 */
#include "ui/metagame/CloseButton.h"

namespace UI::Metagame::View {

namespace {
Engine::UI::CanvasGroup* GroupOf(Engine::UI::Button* button) {
    return button ? button->sceneObject().GetOrAddComponent<Engine::UI::CanvasGroup>() : nullptr;
}
} // namespace

void CloseButton::SetButtons(Engine::UI::Button* toHome, Engine::UI::Button* toMap, Engine::UI::Button* closeWindow,
                             Engine::UI::Button* closeQuest) {
    _toHomeButton = toHome;
    _toMapButton = toMap;
    _closeWindowButton = closeWindow;
    _closeQuestButton = closeQuest;
    // Makes the next Open look up the canvas groups again, for the new buttons.
    inited = false;
}

void CloseButton::Awake() {
    Init();
}

void CloseButton::Init() {
    _canvasGroupToHome = GroupOf(_toHomeButton.Get());
    _canvasGroupToMap = GroupOf(_toMapButton.Get());
    _canvasGroupCloseWindowButton = GroupOf(_closeWindowButton.Get());
    _canvasGroupCloseQuestButton = GroupOf(_closeQuestButton.Get());
    inited = true;
}

void CloseButton::Open(StateCloseButton state) {
    Open(state, true, {});
}

void CloseButton::Open(StateCloseButton state, bool save) {
    Open(state, save, {});
}

void CloseButton::Open(StateCloseButton state, const Action& action) {
    Open(state, true, action);
}

void CloseButton::Open(StateCloseButton state, bool save, const Action& action) {
    // Open may run before Awake, or after SetButtons has replaced the buttons.
    if (!inited)
        Init();
    if (save)
        _state = state;
    switch (state) {
    case StateCloseButton::Hide:
        // No group matches null, so all four are hidden; their listeners stay bound but get no
        // clicks.
        Show(nullptr);
        break;
    case StateCloseButton::ToHome:
        Show(_canvasGroupToHome.Get());
        Rebind(_toHomeButton.Get(), _toHomeEvent, action);
        break;
    case StateCloseButton::ToMap:
        Show(_canvasGroupToMap.Get());
        Rebind(_toMapButton.Get(), _toMapEvent, action);
        break;
    case StateCloseButton::CloseWindow:
        Show(_canvasGroupCloseWindowButton.Get());
        Rebind(_closeWindowButton.Get(), _closeWindowEvent, action);
        break;
    case StateCloseButton::CloseQuest:
        Show(_canvasGroupCloseQuestButton.Get());
        Rebind(_closeQuestButton.Get(), _closeQuestEvent, action);
        break;
    }
}

// After Open(ToHome) and Open(ToMap, false) this shows ToHome again. The empty action means the
// click raises the plain event, even if the earlier open passed an action.
void CloseButton::OpenLastState() {
    Open(_state, true, {});
}

void CloseButton::Show(Engine::UI::CanvasGroup* shown) {
    for (auto* group : {_canvasGroupToHome.Get(), _canvasGroupToMap.Get(), _canvasGroupCloseWindowButton.Get(),
                        _canvasGroupCloseQuestButton.Get()})
        SetVisible(group, group && group == shown);
}

void CloseButton::SetVisible(Engine::UI::CanvasGroup* group, bool visible) {
    if (!group)
        return;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(visible);
    group->SetInteractable(visible);
}

void CloseButton::Rebind(Engine::UI::Button* button, Engine::UI::UIEvent<>& event, const Action& action) {
    if (!button)
        return;
    // Without this, each reopening would add another listener and one click would fire several
    // times.
    button->onClick().RemoveAllListeners();
    // Points at an event member of this component, so the listener must not outlive it.
    Engine::UI::UIEvent<>* target = &event;
    if (action)
        button->onClick().AddListener([action, target] { action(*target); });
    else
        button->onClick().AddListener([target] { target->Invoke(); });
}

} // namespace UI::Metagame::View
