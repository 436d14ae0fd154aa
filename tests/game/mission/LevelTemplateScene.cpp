/*
 * Loads level scenes from the source tree's content folder and, when asked, brings the template to
 * life. LoadLevelScene does the loading; LoadLevelTemplate only fixes the name, and
 * StartLevelTemplate adds type registration, screen size, activation and one frame. The content
 * path set on the way stays set afterwards, so callers clear it when they finish.
 */
#include "tests/game/mission/LevelTemplateScene.h"

#include "tests/common/BuildPaths.h"
#include "tests/common/Scenario.h"

#include "game/Registration.h"
#include "game/presentation/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace Game::Testing {

std::filesystem::path SourceContent() {
    return std::filesystem::path(BuildPaths::SourceDir) / "content";
}

Engine::SceneObject* LoadLevelScene(std::string_view name) {
    const std::filesystem::path content = SourceContent();
    Engine::Application::SetContentPath(content);
    Engine::SceneObject* level = Engine::SceneObject::Create("Level");
    level->SetActive(false);
    // The name "LevelTemplate" becomes "Scenes/Levels/LevelTemplate.scene.json". A failed load is
    // recorded by EXPECT, which does not stop anything, so the caller still gets a non-null level.
    const auto loaded = Engine::SceneFile::Load(content / "Scenes/Levels" / (std::string(name) + ".scene.json"), level);
    EXPECT_TRUE(loaded.Ok()) << loaded.message();
    return level;
}

Engine::SceneObject* LoadLevelTemplate() {
    return LoadLevelScene("LevelTemplate");
}

Engine::SceneObject* StartLevelTemplate(Halvo::Testing::Scenario& scenario) {
    Mission::RegisterTypes();
    Presentation::RegisterTypes();
    Engine::Screen::SetSize(1920, 1080);
    Engine::SceneObject* level = LoadLevelTemplate();
    level->SetActive(true);
    scenario.Tick();
    return level;
}

void LoadContentTerms() {
    const std::filesystem::path path = SourceContent() / "Localization/Terms.json";
    std::ifstream terms(path);
    // ASSERT leaves only this function; a test that must stop here checks HasFailure() after the
    // call.
    ASSERT_TRUE(terms) << path;
    const std::string text{std::istreambuf_iterator<char>(terms), std::istreambuf_iterator<char>()};
    EXPECT_EQ(Engine::Localization::LocalizationManager::LoadTermsFromJson(text, "Localization/Terms.json"),
              Engine::Localization::LoadStatus::Ok)
        << path;
}

} // namespace Game::Testing
