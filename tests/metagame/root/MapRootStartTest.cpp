/*
 * Covers what a map root does in its first frames, with and without global data. Without it, the
 * root may ask the scenes manager for the start scene, and StartScenes records or refuses that
 * request. With it, the root initialises its data, passes progress to the tutorial and registers
 * the UI controller for sign-in. Scene fields and the scenes manager have to be set before the
 * first tick, since the start reads them then.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "core/scenes/IScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"
#include "data/global/StartSceneConfig.h"
#include "game/tutorial/TutorialManager.h"
#include "metagame/core/StartStepsController.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Metagame::MetagameController;

// A scenes manager that reports the start scene available or not and may refuse the request outright.
class StartScenes final : public Utils::IScenesManager {
public:
    // The two flags are independent: a scene can be reported available and its load still be
    // refused, which is the fourth case of the first test.
    StartScenes(bool available, bool throws)
        : _available(available)
        , _throws(throws) {}

    bool IsSceneAvailable(const std::string&) override { return _available; }
    Engine::Task<> LoadSingle(std::string) override { return Engine::TaskCompletionSource<void>().Task(); }
    // The throw comes before the request is recorded and before a task exists, so a refused load
    // leaves the list empty and reaches the caller as a direct exception.
    Engine::Task<Engine::Scene> LoadAsync(Utils::LoadSceneArgs e) override {
        if (_throws)
            throw std::runtime_error("no scene list");
        requests->push_back((e.mode == Engine::LoadSceneMode::Additive ? "additive " : "single ") + e.scenePath);
        return _pending.Task();
    }
    Engine::Task<> UnloadAsync(std::string) override { return Engine::TaskCompletionSource<void>().Task(); }

    // Shared, because the manager itself is moved into SceneManagerProxy; a copy of this pointer
    // lets the test go on reading the list.
    std::shared_ptr<std::vector<std::string>> requests = std::make_shared<std::vector<std::string>>();

private:
    bool _available;
    bool _throws;
    // Nothing completes this source, so an accepted load stays pending for as long as the test
    // runs.
    Engine::TaskCompletionSource<Engine::Scene> _pending;
};

class MapRootStartTest : public MetagameRootTesting::MapRootFixture {
protected:
    // The configuration is filled by the JSON reader under its serialised field names, and a
    // failure to parse or read shows up here rather than in a later test.
    MapRootStartTest() {
        Runtime::Json json;
        EXPECT_TRUE(
            Runtime::ParseJson(R"({"_startScene": "Scenes/Loading/Loading", "_mapScreen": "Scenes/Map"})", json).Ok());
        std::string error;
        EXPECT_TRUE(Runtime::ReadValue(json, config, error)) << error;
    }
    // A root whose scene fields are set before it wakes, as a scene file sets them.
    MetagameController& MapRootWith(Data::StartSceneConfig* startSceneConfig) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Map");
        // A component added to an active object would wake at once, before its configuration is
        // set; activation therefore comes after the setter.
        object->SetActive(false);
        auto* root = object->AddComponent<MetagameController>();
        root->SetStartSceneConfig(startSceneConfig);
        object->SetActive(true);
        return *root;
    }

    Data::StartSceneConfig config;
    Runtime::LogCapture log;
};

TEST_F(MapRootStartTest, OpenedWithoutAGlobalDataRootTheMapAsksForTheStartSceneAdditivelyWhenItIsAvailable) {
    struct Case {
        const char* name;
        bool withConfig;
        bool available;
        bool throws;
        std::vector<std::string> requests;
    };
    const std::vector<Case> cases = {
        {"available", true, true, false, {"additive Scenes/Loading/Loading"}},
        {"not available", true, false, false, {}},
        {"no configuration", false, true, false, {}},
        {"a refused request", true, true, true, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        log.Clear();
        auto scenes = std::make_unique<StartScenes>(test.available, test.throws);
        // Taken before the move below, after which scenes is null.
        const auto requests = scenes->requests;
        Utils::SceneManagerProxy::SetDefaultInstance(std::move(scenes));
        // A null configuration stands for a scene that left the field empty; the root must then
        // make no request although the scene is available.
        auto& root = MapRootWith(test.withConfig ? &config : nullptr);
        scenario.Tick(Halvo::Testing::FrameTime, 3);
        EXPECT_EQ(*requests, test.requests);
        EXPECT_FALSE(root.dataInited()) << "nobody waits for the start scene: the root stays inert";
        // The exception's text has to arrive as a warning in the throwing case and must be absent
        // from the others.
        EXPECT_EQ(log.Contains(Runtime::LogLevel::Warning, "no scene list"), test.throws);
        // The old root is destroyed and a frame run before the next case, so that two roots never
        // share the scene.
        Engine::Object::Destroy(&root.sceneObject());
        scenario.Tick();
    }
}

TEST_F(MapRootStartTest, WithAGlobalDataRootTheStartSceneIsNotAskedFor) {
    Player({});
    auto& root = MapRootWith(&config);
    scenario.Tick();
    EXPECT_TRUE(root.dataInited());
    // This is the fixture's own list, filled by its ScenesRecorder; no StartScenes is installed in
    // this test.
    EXPECT_TRUE(requests->empty());
}

TEST_F(MapRootStartTest, TheStartHandsTheProgressToTheTutorialTheUIControllerToSignInAndRunsTheStartStepsOnce) {
    Data::GlobalData& data = Player({});
    // Progress is set before the root starts, so the tutorial can learn of the finished step
    // through the root alone.
    data.GetGameProgress()->TutorialStepsCompleted = {Metagame::TutorialStepType::Step_map_1};
    auto* ui = Engine::SceneObject::Create("MapCanvas")->AddComponent<UI::Metagame::MetaGameUIController>();
    auto* tutorial = Engine::SceneObject::Create("Tutorial")->AddComponent<Game::Tutorial::TutorialManager>();
    auto& root = MapRoot();
    root.SetMetagameUIController(ui);
    root.SetTutorialManager(tutorial);
    // The tutorial has not been given the progress yet; this check proves that the later true
    // answer comes from the start.
    EXPECT_FALSE(tutorial->IsStepFinished(Metagame::TutorialStepType::Step_map_1));
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_TRUE(tutorial->IsStepFinished(Metagame::TutorialStepType::Step_map_1)) << "it reads the player's progress";
    EXPECT_EQ(data.gameAuthProvider(), ui);
    ASSERT_NE(root.GetStartStepsController(), nullptr);
    EXPECT_TRUE(root.IsGameLoadingStateFinish(Metagame::StartStepState::Init)) << "the map start ran the chain";
    // Three frames have passed, so a start repeated on each frame would have played the music more
    // than once.
    EXPECT_EQ(music->played.size(), 1u) << "the map start ran once";
}

} // namespace
