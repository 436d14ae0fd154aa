#include "core/asyncs/AsyncOperationExtension.h"

#include "platform/engine/SceneManager.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {

constexpr const char* Level = "Scenes/Level";

// A load that is built at the end of its first frame (0.9) and done at the end of the first frame after its
// activation is allowed.
class AsyncOperationExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::RegisterScene(Level, [](Engine::Scene&) {});
        load = Engine::SceneManager::LoadSceneAsync(Level, Engine::LoadSceneMode::Additive);
        load->SetAllowSceneActivation(false);
    }

    Halvo::Testing::TestWorld world;
    Engine::AsyncOperationHandle load;
};

struct Recorder final : IAsyncOperationProgressListener {
    void Report(float progress) override { reports.push_back(progress); }
    std::vector<float> reports;
};

TEST_F(AsyncOperationExtensionTest, ReportsOncePerFrameWaitedAndCompletesRightAfterTheReportThatSeesItDone) {
    Recorder listener;
    auto task = AsyncOperationExtension::ToTask(load, &listener);
    world.Tick();
    EXPECT_EQ(listener.reports, (std::vector<float>{0.0f}));
    load->SetAllowSceneActivation(true);
    world.Tick(); // still 0.9 when polled; done at the end of this frame
    EXPECT_FALSE(task.IsCompleted());
    world.Tick(); // the third wait sees it done
    EXPECT_EQ(listener.reports, (std::vector<float>{0.0f, 0.9f, 1.0f}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    world.Tick();
    EXPECT_EQ(listener.reports.size(), 3u);
}

TEST_F(AsyncOperationExtensionTest, DoneOperationCompletesAtOnceWithoutReport) {
    load->SetAllowSceneActivation(true);
    world.Tick(0.02, 2);
    ASSERT_TRUE(load->isDone());
    int reports = 0;
    EXPECT_TRUE(AsyncOperationExtension::ToTask(load, [&](float) { ++reports; }).IsCompletedSuccessfully());
    EXPECT_TRUE(AsyncOperationExtension::ToTask(load).IsCompletedSuccessfully());
    EXPECT_EQ(reports, 0);
}

TEST_F(AsyncOperationExtensionTest, FailingReportFaultsTheTask) {
    auto task = AsyncOperationExtension::ToTask(load, [](float) { throw std::runtime_error("progress bar gone"); });
    world.Tick();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
}

} // namespace
