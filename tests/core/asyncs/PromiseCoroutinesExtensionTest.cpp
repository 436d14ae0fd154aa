#include "core/asyncs/PromiseCoroutinesExtension.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/SceneManager.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {

constexpr const char* Level = "Scenes/Level";

// A load that completes only when allowed: built at the end of the first frame, done at the end of the first
// frame after the activation is allowed.
class PromiseCoroutinesExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::RegisterScene(Level, [](Engine::Scene&) {});
        load = Engine::SceneManager::LoadSceneAsync(Level, Engine::LoadSceneMode::Additive);
        load->SetAllowSceneActivation(false);
    }
    static bool IsDone(const Promise<>& promise) { return promise.GetAwaiter()->IsCompleted(); }
    static void Drain() { Engine::MainThreadContext::Main().Drain(); }

    Halvo::Testing::TestWorld world;
    Engine::AsyncOperationHandle load;
};

TEST_F(PromiseCoroutinesExtensionTest, NoOperationGivesACompletedPromise) {
    EXPECT_TRUE(IsDone(PromiseCoroutinesExtension::ToPromise(nullptr)));
}

TEST_F(PromiseCoroutinesExtensionTest, CompletesWhenTheOperationReportsCompletion) {
    auto promise = PromiseCoroutinesExtension::ToPromise(load);
    world.Tick(0.02, 3);
    EXPECT_FALSE(IsDone(promise));
    load->SetAllowSceneActivation(true);
    world.Tick();
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(IsDone(promise));
    EXPECT_TRUE(IsDone(PromiseCoroutinesExtension::ToPromise(load))); // already done
}

TEST_F(PromiseCoroutinesExtensionTest, TerminatedPromiseIgnoresTheLaterCompletion) {
    auto promise = PromiseCoroutinesExtension::ToPromise(load);
    int finished = 0;
    promise.finish().Subscribe([&](Promise<>) { ++finished; });
    promise.Terminate();
    load->SetAllowSceneActivation(true);
    world.Tick(0.02, 2);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(finished, 1);
}

TEST_F(PromiseCoroutinesExtensionTest, ProgressFormReportsAfterEveryWaitUntilTheOperationIsDone) {
    std::vector<std::pair<std::string, float>> reports;
    auto promise = PromiseCoroutinesExtension::ToPromise<std::string>(
        load, "level", [&](const std::string& args, float progress) { reports.emplace_back(args, progress); });
    EXPECT_TRUE(reports.empty());
    Drain();
    Drain();
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, float>>{{"level", 0.0f}, {"level", 0.0f}}));

    world.Tick(); // three passes of the queue, then the load is built
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_FALSE(IsDone(promise));
    load->SetAllowSceneActivation(true);
    world.Tick(); // three more reports at 0.9; the load completes at the end of the frame
    Drain();      // the report that finds it done
    ASSERT_EQ(reports.size(), 9u);
    EXPECT_FLOAT_EQ(reports[7].second, 0.9f);
    EXPECT_FLOAT_EQ(reports[8].second, 1.0f);
    EXPECT_TRUE(IsDone(promise));
    Drain();
    EXPECT_EQ(reports.size(), 9u);

    int calls = 0;
    auto done = PromiseCoroutinesExtension::ToPromise<int>(load, 1, [&](int, float) { ++calls; });
    EXPECT_TRUE(IsDone(done));
    EXPECT_EQ(calls, 0);
}

} // namespace
