/*
 * Starts, restarts and plays the whole game inside a test process. The constructor installs the
 * game's types and content. Boot goes from the intro to the first settled scene, NewRun drops what
 * the last run loaded, and PlayUntil runs frames until a condition holds. BootToMapAfter joins
 * these into a first run, a save and a second run. Much of what is installed is shared by the
 * whole process, so the destructor puts it back for the next test.
 */
#include "tests/app/GameBoot.h"

#include "core/scenes/DefaultScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/GameProgressModel.h"
#include "data/root/GlobalData.h"
#include "metagame/offers/OffersWindow.h"
#include "platform/audio/AudioClipAsset.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/TimeSpan.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/app/GameContent.h"
#include "tests/common/BuildPaths.h"

#include <filesystem>
#include <memory>

namespace AppTesting {

bool IsStartUpScene(const std::string& path) {
    return path.starts_with("Scenes/Loading/");
}

// A missing loading window counts as no switch. The empty result equals no scene path, so a wait
// for "Scenes/Map" cannot end halfway through a switch.
std::string ActiveScene() {
    const Data::LoadingWindow* window = Data::LoadingWindow::instance();
    return window && window->isSwitching() ? std::string() : Engine::SceneManager::GetActiveScene().path();
}

GameBoot::GameBoot() {
    InstallGame(BuildPaths::SourceDir, BuildPaths::StreamingDir, BuildPaths::PlaceholderDir);
}

// Members are destroyed after this body, so the scenario still exists while the bundles are
// unloaded. Putting the default scenes manager back also removes a recorder that a test has
// installed.
GameBoot::~GameBoot() {
    Engine::Audio::AudioClipAsset::SetFallbackFolder({});
    Utils::SceneManagerProxy::SetDefaultInstance(std::make_unique<Utils::DefaultScenesManager>());
    AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
    Engine::AssetBundle::UnloadAllAssetBundles(true);
}

void GameBoot::BootToMapAfter(const std::vector<std::string>& finishedMissions) {
    Engine::Preferences::SetInt("IntroShowed", 1);
    // With no mission finished the start-up leads into the first level. The second boot below
    // reaches the map because the save now holds finished missions, so SaveGame must come before
    // NewRun.
    ASSERT_EQ(Boot(), "Scenes/Levels/Level_01_001") << Errors();
    Data::GlobalData* first = Data::GlobalData::instance();
    ASSERT_NE(first, nullptr);
    for (const std::string& mission : finishedMissions)
        first->GetGameProgress()->AddFinishedMission(mission);
    first->SaveGame();
    NewRun();
    ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
    quiet.Clear();
}

void CloseOffersWindow() {
    auto* window = Engine::Object::FindObjectOfType<Metagame::Offers::OffersWindow>();
    if (window && window->isWindowOpened())
        window->Close();
}

std::size_t GameErrors(const Runtime::LogCapture& log) {
    return log.Count(Runtime::LogLevel::Error) + log.Count(Runtime::LogLevel::Exception);
}

std::string GameBoot::Boot() {
    Engine::SceneManager::LoadScene("Scenes/Loading/Intro", Engine::LoadSceneMode::Single);
    // One frame lets the intro replace the old scene. Otherwise a map left from the last run could
    // satisfy `reached` at once.
    scenario.Tick();
    EXPECT_TRUE(IsStartUpScene(Engine::SceneManager::GetActiveScene().path()));
    Halvo::Testing::Frames frames;
    // 2000 frames of 0.05 seconds give the start-up at most 100 seconds of game time.
    frames.limit = 2000;
    frames.dt = 0.05;
    frames.beforeFrame = [this](double dt) { scenario.gameClock().Advance(Runtime::TimeSpan::FromSeconds(dt)); };
    // The new scene is active while the loading window still settles it: the switch ends with the window's.
    const auto reached = [] {
        const std::string& path = Engine::SceneManager::GetActiveScene().path();
        const Data::LoadingWindow* window = Data::LoadingWindow::instance();
        return !path.empty() && !IsStartUpScene(path) && (!window || !window->isSwitching());
    };
    // ASSERT needs a void function, so a timeout is recorded here and the path where the start-up
    // stopped still goes back to the caller.
    EXPECT_TRUE(scenario.DrainUntil(reached, frames)) << Errors();
    return Engine::SceneManager::GetActiveScene().path();
}

void GameBoot::NewRun() {
    Engine::SceneManager::LoadScene("Scenes/Loading/Intro", Engine::LoadSceneMode::Single);
    scenario.Tick();
    // The intro has replaced the old scene by now, so its bundles can go together with their
    // objects. The asset resolver is installed again after the resources are reset.
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    Engine::Resources::ResetForTests();
    Engine::PackagedContent::InstallAssetResolver();
}

std::string GameBoot::Errors() const {
    std::string errors;
    // Warnings count here as well, so an empty result asks for more than a GameErrors count of
    // zero.
    for (const Runtime::LogEntry& entry : quiet.Entries())
        if (entry.level != Runtime::LogLevel::Info)
            errors += entry.message + "\n";
    return errors;
}

// Returns false when the frames run out before `done` holds. The game clock moves too: 200 frames
// are 10 seconds for timers in the game.
bool GameBoot::PlayUntil(const std::function<bool()>& done) {
    Halvo::Testing::Frames frames = Halvo::Testing::ForWorker(4000);
    frames.dt = 0.05;
    frames.beforeFrame = [this](double dt) { scenario.gameClock().Advance(Runtime::TimeSpan::FromSeconds(dt)); };
    return scenario.DrainUntil(done, frames);
}

} // namespace AppTesting
