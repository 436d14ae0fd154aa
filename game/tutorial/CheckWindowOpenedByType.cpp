/*
 * Reaches the map's UI controller through the tutorial helper and compares the open windows with
 * the configured list.
 */
#include "game/tutorial/CheckWindowOpenedByType.h"

#include "platform/engine/SceneObject.h"
#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>

namespace Game::Tutorial {

bool CheckWindowOpenedByType::Check() {
    const ITutorialHelper* helper = _tutorialHelper.Get();
    const Engine::Component* carrier = helper ? helper->GetUIController() : nullptr;
    const auto* controller = carrier ? carrier->GetComponent<UI::Metagame::MetaGameUIController>() : nullptr;
    if (!controller || !controller->IsMainWindowOpened())
        return false;
    // An empty list gives false here, so the checker then answers true only with `_invert`, while
    // the main window is open.
    const bool opened = std::any_of(_windowTypes.begin(), _windowTypes.end(), [controller](Data::MapScreenState state) {
        return controller->IsWindowOpened(state);
    });
    return opened != _invert;
}

} // namespace Game::Tutorial
