#pragma once

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace PlannerTesting {

// A fresh world per test, with the planner's chains and layers forgotten afterwards. `trace` records what ran,
// tagged with the frame.
template <class TPlanner> class PlannerFixture : public ::testing::Test {
protected:
    void TearDown() override { TPlanner::ResetForTests(); }

    std::function<void()> Record(std::string name) {
        return [this, name] { trace.push_back(name + "@" + std::to_string(Engine::Time::frameCount())); };
    }
    // Frames of 0.25 s: timer steps are exact in binary.
    void Frames(int count) { world.Tick(0.25, count); }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    std::vector<std::string> trace;
};

} // namespace PlannerTesting
