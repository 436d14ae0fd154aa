#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {
class SceneObject;
} // namespace Engine
namespace Halvo::Testing {
class Scenario;
}

namespace Game::Testing {

// The source tree's content folder, which the level tests read their scenes from.
std::filesystem::path SourceContent();

// Makes the source tree's content the content folder and loads the level scene "Scenes/Levels/<name>.scene.json"
// under a new "Level" object left inactive, so nothing in it starts before the test has set it up. A scene that does
// not load fails the test.
Engine::SceneObject* LoadLevelScene(std::string_view name);
// The level template, as LoadLevelScene loads it.
Engine::SceneObject* LoadLevelTemplate();
// The level template on a landscape phone screen (1920 x 1080), its types registered, started and one frame run:
// its HUD and windows are awake.
Engine::SceneObject* StartLevelTemplate(Halvo::Testing::Scenario& scenario);

// Loads the source tree's terms table into the localization manager, as the level's texts read it. A table that
// does not load fails the test; LocalizationManager::ResetForTests() forgets it.
void LoadContentTerms();

} // namespace Game::Testing
