/*
 * Drives one bar button's look and click: the editor values go into object references, and each
 * later call skips those that resolve to nothing.
 */
#include "ui/metagame/BottomTab.h"

#include <utility>

namespace UI::Metagame::Windows::MainWindow {

void BottomTab::SetViews(Engine::Transform* activeState, Engine::Transform* inactiveState, Engine::UI::Button* button,
                         Engine::UI::LayoutElement* layoutElement, float actWidth, float inactWidth) {
    _activeState = activeState;
    _inactiveState = inactiveState;
    _button = button;
    _layoutElement = layoutElement;
    _actWidth = actWidth;
    _inactWidth = inactWidth;
}

// Listeners add up, so calling this twice makes one click run both actions. An empty action is not
// added, since calling an empty std::function throws.
void BottomTab::SetClickAction(std::function<void()> action) {
    if (auto* button = _button.Get(); button && action)
        button->onClick().AddListener(std::move(action));
}

void BottomTab::SetSelect(bool select) {
    if (auto* button = _button.Get())
        button->SetInteractable(!select);
    if (auto* layout = _layoutElement.Get())
        layout->SetPreferredWidth(select ? _inactWidth : _actWidth);
    // One bool drives both looks, so exactly one of the two objects is switched on when both are
    // set.
    if (auto* active = _activeState.Get())
        active->sceneObject().SetActive(select);
    if (auto* inactive = _inactiveState.Get())
        inactive->sceneObject().SetActive(!select);
}

} // namespace UI::Metagame::Windows::MainWindow
