#pragma once

namespace Game {
class GameController;
} // namespace Game

namespace Game::Testing {

class FirstStoryLevelScene;

// FirstStoryLevelScene as the game plays it, for the benchmark and the screenshot.
// For the scene's `configure`: wakes the level scene's own HUD and hands it to the controller in place of the
// fixture's double.
void UseSceneHud(GameController& controller);
// Once the scene is made: the level's own camera is the only main camera (the battle's stand-in is disabled) and
// the hero carries the "Player" tag that the enemies look for, as the game's heroes do.
void PlayAsTheGame(FirstStoryLevelScene& scene);

} // namespace Game::Testing
