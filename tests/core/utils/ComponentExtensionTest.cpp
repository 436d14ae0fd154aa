/*
 * Holds three ways of getting or adding a component to one contract: the first call adds it, and a
 * second call returns the same one. Each form is wrapped in a lambda of one common type, so a
 * single parameterised test body serves them all.
 */
#include "core/utils/ComponentExtension.h"

#include "core/utils/EngineComponentsExtension.h"
#include "core/utils/SceneObjectExtension.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace Halvo::Core {
namespace {

using Engine::SceneObject;

class Proxy : public Engine::Component {};
// A second type, so the object can already carry a component that does not count as a Proxy.
class Other : public Engine::Component {};

using GetOrAdd = std::function<Proxy*(SceneObject&)>;

class ComponentExtensionTest : public testing::TestWithParam<GetOrAdd> {
protected:
    Halvo::Testing::TestWorld world;
};

TEST_P(ComponentExtensionTest, AddsOnlyWhenTheObjectHasNone) {
    SceneObject* object = SceneObject::Create("object");
    Proxy* added = GetParam()(*object);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(&added->sceneObject(), object);

    EXPECT_EQ(GetParam()(*object), added);
    // The pointer comparison alone would miss a spare Proxy added beside the first.
    EXPECT_EQ(object->GetComponents<Proxy>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    AllForms, ComponentExtensionTest,
    testing::Values(GetOrAdd([](SceneObject& o) { return SceneObjectExtension::GetOrAddComponent<Proxy>(o); }),
                    GetOrAdd([](SceneObject& o) { return CoreUtils::EngineComponentsExtension::GetOrAdd<Proxy>(o); }),
                    // Given another component of the object.
                    GetOrAdd([](SceneObject& o) {
                        // Other is itself fetched with get-or-add, so the second run starts from
                        // an object that already has both components.
                        return ComponentExtension::GetOrAddComponent<Proxy>(*o.GetOrAddComponent<Other>());
                    })));

} // namespace
} // namespace Halvo::Core
