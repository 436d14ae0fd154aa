#include "tests/game/mission/PlayedLevel.h"

#include "game/GameController.h"
#include "game/presentation/GUIController.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/mission/FirstStoryLevelScene.h"

namespace Game::Testing {

void UseSceneHud(GameController& controller) {
    Engine::Transform& level = *controller.transform().root();
    // Only direct children of the root are looked at, and the loop runs on after a match, so the
    // last "HUD" wins.
    for (int i = 0; i < level.childCount(); ++i)
        if (Engine::SceneObject& child = level.GetChild(i)->sceneObject(); child.name() == "HUD") {
            child.SetActive(true);
            controller._guiController = child.GetComponent<UI::GUIController>();
        }
}

void PlayAsTheGame(FirstStoryLevelScene& scene) {
    scene.world.battle.camera().SetEnabled(false);
    if (Player::Player* hero = scene.Hero())
        hero->sceneObject().SetTag("Player");
}

} // namespace Game::Testing
