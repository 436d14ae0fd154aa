#pragma once

namespace Game {
class GameController;
} // namespace Game

namespace Game::Testing {

// For FirstStoryLevelScene's `configure`: wakes the level scene's own HUD and hands it to the controller in place
// of the fixture's double, so the mission plays with the HUD a player sees.
void UseSceneHud(GameController& controller);

} // namespace Game::Testing
