/*
 * Checks an interface reference that can point either at a component or at a plain object. Both
 * are called the same way, but the component's reference empties when its scene object is
 * destroyed, while the plain one stays a bare pointer.
 */
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class IListener {
public:
    virtual ~IListener() = default;
    virtual void Tell() = 0;
};

class ListenerComponent : public Engine::Component, public IListener {
public:
    void Tell() override { ++told; }
    int told = 0;
};

class PlainListener : public IListener {
public:
    void Tell() override { ++told; }
    int told = 0;
};

TEST(InterfaceRefTest, AComponentIsHeldWeaklyAndAPlainImplementerAsItsPointer) {
    Halvo::Testing::TestWorld world;
    auto* component = Engine::SceneObject::Create("Listener")->AddComponent<ListenerComponent>();
    PlainListener plain;
    const Engine::InterfaceRef<IListener> toComponent = component;
    const Engine::InterfaceRef<IListener> toPlain = &plain;
    const Engine::InterfaceRef<IListener> none;

    toComponent->Tell();
    toPlain->Tell();
    EXPECT_EQ(component->told, 1);
    EXPECT_EQ(plain.told, 1);
    EXPECT_FALSE(none);
    // Using an empty reference throws and does not crash, whether it was never set or has lost its
    // target, as the second throw check below shows.
    EXPECT_THROW(none->Tell(), std::logic_error);

    Engine::Object::DestroyImmediate(&component->sceneObject());
    EXPECT_EQ(toComponent.Get(), nullptr) << "its object went first";
    EXPECT_FALSE(toComponent);
    EXPECT_THROW(toComponent->Tell(), std::logic_error);
    EXPECT_EQ(toPlain.Get(), &plain);
}

} // namespace
