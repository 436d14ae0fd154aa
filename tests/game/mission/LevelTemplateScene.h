#pragma once

#include <filesystem>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Game::Testing {

// The source tree's content folder, which the level tests read their scenes from.
std::filesystem::path SourceContent();

// Makes the source tree's content the content folder and loads the level template under a new "Level" object left
// inactive, so nothing in it starts before the test has set it up. A template that does not load fails the test.
Engine::SceneObject* LoadLevelTemplate();

// Loads the source tree's terms table into the localization manager, as the level's texts read it. A table that
// does not load fails the test; LocalizationManager::ResetForTests() forgets it.
void LoadContentTerms();

} // namespace Game::Testing
