#pragma once

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Task.h"
#include "platform/net/NetworkWorker.h"
#include "platform/net/Reachability.h"
#include "platform/runtime/Log.h"
#include "tests/common/DrainUntil.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Halvo::Testing {

// Frame thread bound, a hand-set tick count, the network reported reachable, and the log captured; the network
// worker is stopped afterwards so that no transfer outlives the test.
class ConnectivityTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::MainThreadContext::Main().BindToCurrentThread();
        Engine::Net::Reachability::Set(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Environment::SetTickSource([this] { return ticks; });
    }
    void TearDown() override {
        Engine::Net::NetworkWorker::Instance().Shutdown();
        Engine::MainThreadContext::Main().Drain();
        Engine::Environment::SetTickSource({});
        Engine::Net::Reachability::Set(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Runs frames until the task completes; the request finishes on the network worker.
    template <class T> T Await(const Engine::Task<T>& task) {
        EXPECT_TRUE(DrainUntil([&task] { return task.IsCompleted(); }, ForWorker()));
        return task.GetResult();
    }

    std::int64_t ticks = 1000;
    Runtime::LogCapture log;
};

} // namespace Halvo::Testing
