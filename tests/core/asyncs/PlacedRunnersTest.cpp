/*
 * Verifies that a planner or synchronization component instantiated from a template takes over the
 * driving, so that code creates no runner object of its own. Each test places its component before
 * it first uses the planner or context, then counts frames or calls to show that the work is
 * driven once a frame.
 */
#include "core/asyncs/PirrelSynchronizationContext.h"
#include "core/asyncs/Planner.h"
#include "core/asyncs/Registration.h"
#include "tests/core/asyncs/PlannerTestSupport.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {

// Planners and contexts driven by components that files place rather than by the ones code creates.
class PlacedRunnersTest : public PlannerTesting::PlannerFixture<Planner> {
protected:
    // Registration comes before any template is read, since the JSON refers to components by type
    // name.
    PlacedRunnersTest() { RegisterTypes(); }

    Engine::SceneObject* Place(const std::string& type) {
        auto read = Engine::Template::Read(
            R"({"objects": [{"name": "Placed", "components": [{"type": ")" + type + R"("}]}]})", "Placed.prefab.json");
        // A non-fatal check is needed because the fatal gtest macros work only in functions
        // returning void. Callers get null on failure and assert on it themselves.
        EXPECT_TRUE(read.Ok()) << read.message();
        return read.Ok() ? Engine::Object::Instantiate(read.value().get()) : nullptr;
    }
};

TEST_F(PlacedRunnersTest, APlacedPlannerComponentDrivesTheChainsOnceAndASecondOneStaysIdle) {
    auto* first = Place("PlannerComponent");
    auto* second = Place("PlannerComponent");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(&Planner::Host(), first->GetComponent<PlannerComponent>());

    // Two half-second timers of 0.25 s frames: driven twice a frame, the first would end a frame early.
    const int start = Engine::Time::frameCount() + 1;
    Planner::Timeout(0.5f)->AddAction(Record("after"));
    Frames(3);
    // The timer gains 0.25 s a frame and reaches 0.5 s in its second frame, start + 1. Two active
    // drivers would have brought it there in frame start.
    EXPECT_EQ(trace, std::vector<std::string>{"after@" + std::to_string(start + 1)});
    EXPECT_EQ(Engine::SceneObject::Find(PlannerComponent::PlannerName), nullptr);
}

TEST_F(PlacedRunnersTest, APlacedSynchronizationContextComponentDrivesTheNextContext) {
    auto* placed = Place("SynchronizationContextComponent");
    ASSERT_NE(placed, nullptr);
    // Constructed after the placement, so that the component is already there to be found.
    PirrelSynchronizationContext context(std::this_thread::get_id());
    int runs = 0;
    context.Post([&](const std::any&) { ++runs; }, {});
    Frames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Engine::SceneObject::Find(SynchronizationContextComponent::SynchronizationContextName), nullptr);
}

} // namespace
