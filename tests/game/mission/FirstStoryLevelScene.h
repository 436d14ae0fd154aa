#pragma once

#include "tests/game/mission/MissionTestSupport.h"

#include "game/GameController.h"
#include "game/player/Player.h"
#include "game/units/enemies/SpawnPoint.h"

#include <functional>
#include <string_view>

namespace Game::Testing {

// The first story mission in its level scene (content/Scenes/Levels/Level_01_001), run by the scene's own mission
// controller over the sample tables, with the test battle's hero and the HUD double in place of the scene's HUD.
// `configure` sees the controller before the level wakes; the hero has spawned once the scene is made. `mission`
// may change the story mission's hand-over record before the data root takes it.
class FirstStoryLevelScene {
public:
    explicit FirstStoryLevelScene(const std::function<void(GameController&)>& configure = {},
                                  const std::function<void(MissionProgressModel&)>& mission = {});
    ~FirstStoryLevelScene();
    FirstStoryLevelScene(const FirstStoryLevelScene&) = delete;
    FirstStoryLevelScene& operator=(const FirstStoryLevelScene&) = delete;

    Player::Player* Hero() const { return controller->GetCurrentPlayer(); }
    // Puts the hero on the floor at x and runs one frame.
    void PutHero(float x);
    static Units::Enemies::SpawnPoint* Point(std::string_view name);

    MissionWorld world{false};
    GameController* controller = nullptr;
    HudDouble* hud = nullptr;
};

} // namespace Game::Testing
