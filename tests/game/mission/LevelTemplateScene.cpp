#include "tests/game/mission/LevelTemplateScene.h"

#include "tests/common/BuildPaths.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

namespace Game::Testing {

std::filesystem::path SourceContent() {
    return std::filesystem::path(BuildPaths::SourceDir) / "content";
}

Engine::SceneObject* LoadLevelTemplate() {
    const std::filesystem::path content = SourceContent();
    Engine::Application::SetContentPath(content);
    Engine::SceneObject* level = Engine::SceneObject::Create("Level");
    level->SetActive(false);
    const auto loaded = Engine::SceneFile::Load(content / "Scenes/Levels/LevelTemplate.scene.json", level);
    EXPECT_TRUE(loaded.Ok()) << loaded.message();
    return level;
}

} // namespace Game::Testing
