// The sample map scene (Scenes/Map) as a returning player's game runs it headless: booted from the intro on the
// packed content in a temporary data folder into the first story mission, every story mission then marked finished
// so all content is unlocked, and on to the map through the loading window, every controller and routine of the
// metagame root running; one frame of 1/60 s on the game clock each.
//
// BM_MapFrame: the steady frame (nothing dirty, the refresh queue empty), with `allocs` per frame.
// BM_MapFrameWithoutRoot (peer): the same scene's frame with the metagame root destroyed.
// BM_MapStart: the worst of the first 60 frames from the root's start (every entry's refresh, drained 30 a frame,
// and the unlock walk), `frames_ms` their sum; one sample a run, taken as the game first comes to the map.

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
#include "game/GameController.h"
#include "game/presentation/MissionWinWindow.h"
#include "metagame/root/MetagameController.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "tests/app/GameContent.h"
#include "tests/common/Scenario.h"
#include "tests/common/windows/WindowDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double FrameTime = 1.0 / 60.0;

using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

class MapGame {
public:
    MapGame() {
        AppTesting::InstallGame(HALVO_SOURCE_DIR, HALVO_STREAMING_DIR, HALVO_PLACEHOLDER_DIR);

        // The first story mission's run: every story mission finished, the tutorial done, money for everything.
        Engine::Preferences::SetInt("IntroShowed", 1);
        if (const std::string scene = Boot(); scene != "Scenes/Levels/Level_01_001")
            throw std::runtime_error("the first start-up ended in '" + scene + "'" + Logged());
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
        // The mission won and left for the map from its win window, as the player goes.
        auto* battle = Engine::Object::FindObjectOfType<Game::GameController>();
        if (battle == nullptr)
            throw std::runtime_error("the first story level has no game controller");
        battle->PreMissionFinish();
        UI::Elements::MissionWinWindow* win = nullptr;
        Until([&win] {
            win = Engine::Object::FindObjectOfType<UI::Elements::MissionWinWindow>(true);
            return win && win->IsOpened();
        });
        Halvo::Testing::WindowDriver windows(_scenario);
        Engine::SceneObject* toMap = win ? windows.Find(win->sceneObject(), "ToMap") : nullptr;
        if (toMap == nullptr || !windows.Click(*toMap))
            throw std::runtime_error("no win window to leave the mission by" + Logged());
        // The first 60 frames from the root's start, timed.
        Until([] { return Root() != nullptr; }, false);
        for (int frame = 0; frame < 60; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (seconds > startWorst) {
                startWorst = seconds;
                startWorstFrame = frame;
            }
            startTotal += seconds;
            startFrames.push_back(seconds);
        }
        Until([] { return !Switching() && Engine::SceneManager::GetActiveScene().path() == "Scenes/Map"; }, false);
        if (Root() == nullptr)
            throw std::runtime_error("the map did not come up with its root" + Logged());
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
    // The worst and the sum of the first 60 frames from the root's start, in seconds.
    double startWorst = 0.0;
    int startWorstFrame = -1;
    double startTotal = 0.0;
    std::vector<double> startFrames;

    static Metagame::MetagameController* Root() {
        return Engine::Object::FindObjectOfType<Metagame::MetagameController>();
    }
    static bool Switching() {
        const Data::LoadingWindow* window = Data::LoadingWindow::instance();
        return window && window->isSwitching();
    }

private:
    std::string Logged() const {
        std::string lines;
        for (const Runtime::LogEntry& entry : _quiet.Entries())
            if (entry.level != Runtime::LogLevel::Info)
                lines += "\n" + entry.message;
        return lines;
    }
    // Frames of 1/60 s until `done`; with `awaitWorker`, for work on the loading workers.
    void Until(const std::function<bool()>& done, bool awaitWorker = true) {
        Halvo::Testing::Frames frames = awaitWorker ? Halvo::Testing::ForWorker(4000) : Halvo::Testing::Frames{};
        frames.limit = 4000;
        frames.dt = FrameTime;
        frames.beforeFrame = [this](double dt) { _scenario.gameClock().Advance(Runtime::TimeSpan::FromSeconds(dt)); };
        _scenario.DrainUntil(done, frames);
    }
    std::string Boot() {
        Engine::SceneManager::LoadScene("Scenes/Loading/Intro", Engine::LoadSceneMode::Single);
        _scenario.Tick();
        Until([] {
            const std::string& path = Engine::SceneManager::GetActiveScene().path();
            return !path.empty() && !path.starts_with("Scenes/Loading/") && !Switching();
        });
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
    TheGame();
    if (MapGame::Root() == nullptr) {
        state.SkipWithError("the map has no root");
        return;
    }
    SteadyFrames(state);
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

// One sample: the map's start is timed once, as the game comes to it.
void BM_MapStart(benchmark::State& state) {
    MapGame& game = TheGame();
    for (auto _ : state) {
        state.SetIterationTime(game.startWorst);
        state.counters["frames_ms"] = game.startTotal * 1000.0;
        state.counters["worst_frame"] = game.startWorstFrame;
        // The first frame, in which the scene's own objects start beside the root.
        state.counters["first_frame_ms"] = game.startFrames.empty() ? 0.0 : game.startFrames.front() * 1000.0;
        state.counters["worst_after_first_ms"] =
            game.startFrames.size() > 1
                ? *std::max_element(game.startFrames.begin() + 1, game.startFrames.end()) * 1000.0
                : 0.0;
    }
}
BENCHMARK(BM_MapStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Last: it destroys the root.
void BM_MapFrameWithoutRoot(benchmark::State& state) {
    if (Metagame::MetagameController* root = MapGame::Root())
        Engine::Object::DestroyImmediate(root);
    SteadyFrames(state);
}
BENCHMARK(BM_MapFrameWithoutRoot)->Unit(benchmark::kMicrosecond);

} // namespace
