/*
 * Checks that the component, once added to an object in a ticking world, runs the shared internal
 * queue one pass per frame.
 */
#include "core/asyncs/PromiseSynchronizationContextComponent.h"
#include "core/asyncs/PromiseSynchronizationContextInternal.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using namespace Halvo::Core::Asyncs;

TEST(PromiseSynchronizationContextComponent, DrainsTheInternalQueueOncePerFrame) {
    Halvo::Testing::TestWorld world;
    Engine::SceneObject::Create("context")->AddComponent<PromiseSynchronizationContextComponent>();
    std::vector<int> ran;
    auto& context = PromiseSynchronizationContextInternal::Current();
    context.Post(
        [&](const std::any&) {
            ran.push_back(1);
            // Posted while the first pass is running, so it waits for the next one: one Tick gives
            // {1}, a second {1, 2}.
            context.Post([&](const std::any&) { ran.push_back(2); }, {});
        },
        {});
    world.Tick();
    EXPECT_EQ(ran, std::vector<int>{1});
    world.Tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}
