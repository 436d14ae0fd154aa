// The sample map scene (Scenes/Map) as a returning player's game runs it headless: booted from the intro on the
// packed content in a temporary data folder, every story mission finished so all content is unlocked, every
// controller and routine of the metagame root running; one frame of 1/60 s on the game clock each.
//
// BM_MapFrame: the steady frame (nothing dirty, the refresh queue empty), with `allocs` per frame.
// BM_MapFrameWithoutRoot (peer): the same scene's frame with the metagame root destroyed.
// BM_MapStart: the map loaded again through the loading window; the iteration's time is the worst of the first 60
// frames from the root's start (every entry's refresh, drained 30 a frame, and the unlock walk), `frames_ms` their
// sum.

#include "bench/AllocationCounter.h"
#include "core/scenes/DefaultScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"
#include "data/inventory/Inventory.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/TutorialStepType.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "metagame/root/MetagameController.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "tests/app/GameContent.h"
#include "tests/common/Scenario.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr double FrameTime = 1.0 / 60.0;

using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

class MapGame {
public:
    MapGame() {
        AppTesting::InstallGame(HALVO_SOURCE_DIR, HALVO_STREAMING_DIR, HALVO_PLACEHOLDER_DIR);

        // A first run into the first story mission writes the save: every story mission finished, the tutorial
        // done, money for everything; the next run boots to the map.
        Engine::Preferences::SetInt("IntroShowed", 1);
        Boot();
        Data::GlobalData* first = Data::GlobalData::instance();
        if (first == nullptr)
            throw std::runtime_error("no global data after the first start-up");
        Metagame::GameProgressModel& progress = *first->GetGameProgress();
        for (const auto& mission : first->GetMetagameData()->StorylineMissions)
            progress.AddFinishedMission(mission.ID());
        progress.TutorialCompleted = true;
        progress.TutorialStepsCompleted.push_back(Metagame::TutorialStepType::Step_Tournament_6);
        for (const char* currency : {"Currency_Gold", "Currency_Emerald", "Currency_Scrolls"})
            first->GetInventory()->AddItem(currency, 100000, Reason::TakeOnStart);
        first->SaveGame();
        Engine::SceneManager::LoadScene("Scenes/Loading/Intro", Engine::LoadSceneMode::Single);
        _scenario.Tick();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::Resources::ResetForTests();
        Engine::PackagedContent::InstallAssetResolver();
        if (Boot() != "Scenes/Map")
            throw std::runtime_error("the second start-up did not reach the map");
        // Every controller made and its first refreshes drained.
        Frames(600);
    }
    ~MapGame() {
        Utils::SceneManagerProxy::SetDefaultInstance(std::make_unique<Utils::DefaultScenesManager>());
        Engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    MapGame(const MapGame&) = delete;
    MapGame& operator=(const MapGame&) = delete;

    void Frame() {
        _scenario.gameClock().Advance(Runtime::TimeSpan::FromSeconds(FrameTime));
        _scenario.Tick(FrameTime);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    static Metagame::MetagameController* Root() {
        return Engine::Object::FindObjectOfType<Metagame::MetagameController>();
    }
    static bool Switching() {
        const Data::LoadingWindow* window = Data::LoadingWindow::instance();
        return window && window->isSwitching();
    }
    // The map again through the loading window; `timed` is told the seconds of each of the first `rootFrames`
    // frames from the new root's start.
    void ReloadMap(int rootFrames, const std::function<void(double)>& timed) {
        Data::LoadingWindow::instance()->CheckAssetBandlesAndLoadMap();
        for (int i = 0; i < 2000 && !Switching(); ++i)
            Frame();
        Metagame::MetagameController* old = Root();
        for (int i = 0; i < 4000 && (Root() == nullptr || Root() == old); ++i)
            Frame();
        if (Root() == nullptr)
            throw std::runtime_error("the map came back without its root");
        for (int i = 0; i < rootFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            timed(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        for (int i = 0; i < 4000 && Switching(); ++i)
            Frame();
    }

private:
    std::string Boot() {
        Engine::SceneManager::LoadScene("Scenes/Loading/Intro", Engine::LoadSceneMode::Single);
        _scenario.Tick();
        Halvo::Testing::Frames frames = Halvo::Testing::ForWorker(4000);
        frames.dt = 0.05;
        frames.beforeFrame = [this](double dt) { _scenario.gameClock().Advance(Runtime::TimeSpan::FromSeconds(dt)); };
        _scenario.DrainUntil(
            [] {
                const std::string& path = Engine::SceneManager::GetActiveScene().path();
                return !path.empty() && !path.starts_with("Scenes/Loading/") && !Switching();
            },
            frames);
        return Engine::SceneManager::GetActiveScene().path();
    }

    Runtime::LogCapture _quiet;
    Halvo::Testing::Scenario _scenario;
};

MapGame& TheGame() {
    static MapGame game;
    return game;
}

void SteadyFrames(benchmark::State& state) {
    MapGame& game = TheGame();
    game.Frames(120);
    const std::size_t before = Bench::Allocations();
    for (auto _ : state)
        game.Frame();
    Bench::CountAllocations(state, before);
}

void BM_MapFrame(benchmark::State& state) {
    if (MapGame::Root() == nullptr) {
        state.SkipWithError("the map has no root");
        return;
    }
    SteadyFrames(state);
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

void BM_MapStart(benchmark::State& state) {
    MapGame& game = TheGame();
    for (auto _ : state) {
        double worst = 0.0;
        double total = 0.0;
        game.ReloadMap(60, [&](double seconds) {
            worst = std::max(worst, seconds);
            total += seconds;
        });
        state.SetIterationTime(worst);
        state.counters["frames_ms"] = total * 1000.0;
    }
}
BENCHMARK(BM_MapStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Last: it destroys the root.
void BM_MapFrameWithoutRoot(benchmark::State& state) {
    if (Metagame::MetagameController* root = MapGame::Root())
        Engine::Object::DestroyImmediate(root);
    SteadyFrames(state);
}
BENCHMARK(BM_MapFrameWithoutRoot)->Unit(benchmark::kMicrosecond);

} // namespace
