/*
 * Shows a registry forgetting objects as they are destroyed. Track registers an object, puts a
 * listener component on it and connects a handler that notes the ID and removes the registry
 * entry. One test destroys at the end of the frame, the other at once and by way of the parent.
 */
#include "core/utils/DestroyListener.h"

#include "core/utils/EngineComponentsExtension.h"
#include "core/utils/SceneObjectsRegistry.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace CoreUtils {
namespace {

using Engine::Object;
using Engine::SceneObject;

class DestroyListenerTest : public testing::Test {
protected:
    // What a culling manager does: register the object and forget it when it goes.
    void Track(SceneObject& object) {
        registry.Register(object, object.GetInstanceID());
        subscriptions.push_back(EngineComponentsExtension::GetOrAdd<DestroyListener>(object)->onDestroy.Connect(
            [this](SceneObject& destroyed) {
                // The object can still be used inside the handler: its ID is readable and the
                // registry can look it up by reference.
                reported.push_back(destroyed.GetInstanceID());
                registry.Remove(destroyed);
            }));
    }

    Halvo::Testing::TestWorld world;
    SceneObjectsRegistry<int> registry;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<int> reported;
};

TEST_F(DestroyListenerTest, ReportsItsObjectAtTheEndOfTheFrameItIsDestroyed) {
    SceneObject* kept = SceneObject::Create("kept");
    SceneObject* doomed = SceneObject::Create("doomed");
    Track(*kept);
    Track(*doomed);
    // Read before the destroy, because doomed must not be dereferenced once the tick has run.
    const int doomedId = doomed->GetInstanceID();

    Object::Destroy(doomed);
    EXPECT_TRUE(reported.empty()); // deferred
    world.Tick();

    EXPECT_EQ(reported, std::vector<int>{doomedId});
    EXPECT_EQ(registry.items(), std::vector<int>{kept->GetInstanceID()});
}

TEST_F(DestroyListenerTest, ReportsAChildDestroyedWithItsParent) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    Track(*child);
    const int childId = child->GetInstanceID();

    // No tick is needed here. The parent is not tracked, so the child's ID is the one report
    // expected.
    Object::DestroyImmediate(parent);
    EXPECT_EQ(reported, std::vector<int>{childId});
    EXPECT_TRUE(registry.items().empty());
}

} // namespace
} // namespace CoreUtils
