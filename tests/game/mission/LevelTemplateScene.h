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

} // namespace Game::Testing
