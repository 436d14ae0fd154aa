/*
 * Reaches the map controller in two hops, from the manager above to the component it names and
 * then to the controller beside that, and leaves the map unscrolled if either hop finds nothing.
 */
#include "game/tutorial/TutorialInitMapPosition.h"

#include "game/tutorial/ITutorialHelper.h"
#include "platform/engine/SceneObject.h"
#include "ui/metagame/MetaGameUIController.h"

namespace Game::Tutorial {

void TutorialInitMapPosition::Init() {
    const ITutorialHelper* helper = GetComponentInParent<ITutorialHelper>();
    const Engine::Component* carrier = helper ? helper->GetUIController() : nullptr;
    if (auto* controller = carrier ? carrier->GetComponent<UI::Metagame::MetaGameUIController>() : nullptr)
        controller->ScrollToBattle(_missionIndex);
}

} // namespace Game::Tutorial
