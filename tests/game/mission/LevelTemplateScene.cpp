#include "tests/game/mission/LevelTemplateScene.h"

#include "tests/common/BuildPaths.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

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

void LoadContentTerms() {
    const std::filesystem::path path = SourceContent() / "Localization/Terms.json";
    std::ifstream terms(path);
    ASSERT_TRUE(terms) << path;
    const std::string text{std::istreambuf_iterator<char>(terms), std::istreambuf_iterator<char>()};
    EXPECT_EQ(Engine::Localization::LocalizationManager::LoadTermsFromJson(text, "Localization/Terms.json"),
              Engine::Localization::LoadStatus::Ok)
        << path;
}

} // namespace Game::Testing
