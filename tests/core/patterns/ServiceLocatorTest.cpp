/*
 * Covers the path from binding a service to finding it again, first on a ServiceLocator alone and
 * then through Services, which runs a list of installers and publishes the filled locator.
 * Services starts as soon as it is added as a component, so each installer must have its callback
 * by then. Lookups that find nothing give null, while a second binding of the same type throws.
 * ServiceConstructorLocator differs in that it makes a missing service itself.
 */
#include "core/patterns/ServiceLocator.h"
#include "core/patterns/ServiceConstructorLocator.h"
#include "core/patterns/Services.h"
#include "core/patterns/ServicesInstaller.h"
#include "platform/runtime/TypeName.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Game::Patterns;

namespace {

class IWeapon {
public:
    virtual ~IWeapon() = default;
};
class Sword final : public IWeapon {};
class Shield final : public Engine::Component {};

// Lets a test supply the installer's body as a lambda. The callback must be set before Services
// runs the installer, because calling an empty std::function throws.
class CallbackInstaller final : public ServicesInstaller {
public:
    std::function<void(IServiceBinder&)> install;

protected:
    void Install(IServiceBinder& container) override { install(container); }
};

} // namespace

TEST(TypeName, IsTheFullDemangledName) {
    EXPECT_EQ(Runtime::TypeName<ServiceLocator>(), "Halvo::Game::Patterns::ServiceLocator");
    EXPECT_EQ(Runtime::TypeName<int>(), "int");
}

TEST(ServiceLocator, ASecondBindingOfATypeFailsAndTheFirstStays) {
    ServiceLocator locator;
    auto first = std::make_shared<Sword>();
    locator.Bind<IWeapon>(first);
    try {
        locator.Bind<IWeapon>(std::make_shared<Sword>());
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& error) {
        // The message carries the full type name, including the unnamed namespace that IWeapon
        // lives in.
        EXPECT_STREQ(error.what(), "type (anonymous namespace)::IWeapon already added to ServiceLocator");
    }
    // The rejected binding must not have replaced the first one, so the pointer is compared and
    // not just tested for null.
    EXPECT_EQ(locator.Locate<IWeapon>(), first.get());
}

TEST(ServiceLocator, LooksUpByExactlyTheBoundType) {
    ServiceLocator locator;
    auto sword = std::make_shared<Sword>();
    locator.Bind<IWeapon>(sword);
    EXPECT_EQ(locator.Locate<IWeapon>(), sword.get());
    EXPECT_EQ(locator.Locate<Sword>(), nullptr); // bound under the interface only
    EXPECT_EQ(locator.Locate<Shield>(), nullptr);
}

TEST(ServiceLocator, ANullBindingLocatesAsNullAndStillCounts) {
    ServiceLocator locator;
    locator.Bind<Shield>(nullptr);
    EXPECT_EQ(locator.Locate<Shield>(), nullptr);
    // A null binding takes up the type's place even though Locate cannot tell it from no binding
    // at all.
    EXPECT_THROW(locator.Bind<Shield>(nullptr), std::invalid_argument);
}

TEST(ServiceLocator, ABoundComponentLocatesAsNullOnceDestroyed) {
    Halvo::Testing::TestWorld world;
    ServiceLocator locator;
    auto* shield = Engine::SceneObject::Create("shield")->AddComponent<Shield>();
    locator.Bind<Shield>(shield);
    EXPECT_EQ(locator.Locate<Shield>(), shield);
    // The binding itself remains, but the locator must notice that the component is dead and not
    // hand out the stale pointer.
    Engine::Object::DestroyImmediate(&shield->sceneObject());
    EXPECT_EQ(locator.Locate<Shield>(), nullptr);
}

TEST(ServiceConstructorLocator, MakesEachServiceOnFirstRequest) {
    ServiceConstructorLocator locator;
    auto& first = locator.Locate<std::vector<int>>();
    first.push_back(1);
    // Comparing addresses proves that the same vector is returned and not an equal copy.
    EXPECT_EQ(&locator.Locate<std::vector<int>>(), &first);
    locator.Clear();
    // The 1 pushed earlier is gone, so this is a new vector. The reference first must not be used
    // after Clear.
    EXPECT_TRUE(locator.Locate<std::vector<int>>().empty());
}

class ServicesTest : public ::testing::Test {
protected:
    // Declared before root, because members are initialised in order and root is created inside
    // this world.
    Halvo::Testing::TestWorld world;
    Engine::SceneObject& root = *Engine::SceneObject::Create("services");
    std::vector<std::string> trace;

    CallbackInstaller* Installer(std::function<void(IServiceBinder&)> install) {
        auto* installer = root.AddComponent<CallbackInstaller>();
        // Set only after AddComponent has returned, which works because the installer does nothing
        // until Services calls it.
        installer->install = std::move(install);
        return installer;
    }
};

TEST_F(ServicesTest, PublishesTheLocatorOnceEveryInstallerHasRun) {
    auto sword = std::make_shared<Sword>();
    auto* first = Installer([&](IServiceBinder& binder) {
        // Services::locator() has to be null while installers run, otherwise other code could see
        // a locator that is only partly filled.
        trace.push_back(Services::locator() ? "published early" : "first");
        binder.Bind<IWeapon>(sword);
    });
    auto* second = Installer([&](IServiceBinder&) { trace.push_back("second"); });
    auto* services =
        Engine::SceneObject::Create("root")->AddComponent<Services>(std::vector<ServicesInstaller*>{first, second});
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    ASSERT_NE(Services::locator(), nullptr);
    EXPECT_EQ(Services::locator()->Locate<IWeapon>(), sword.get());

    // Destroying the Services component also withdraws its locator, so nobody keeps finding it.
    Engine::Object::DestroyImmediate(services);
    EXPECT_EQ(Services::locator(), nullptr);
}

TEST_F(ServicesTest, AFailingInstallerEndsTheStartAndKeepsThePreviousLocator) {
    auto* binds = Installer([](IServiceBinder& binder) { binder.Bind<IWeapon>(std::make_shared<Sword>()); });
    Engine::SceneObject::Create("first")->AddComponent<Services>(std::vector<ServicesInstaller*>{binds});
    auto* previous = Services::locator();
    ASSERT_NE(previous, nullptr);

    Runtime::LogCapture log;
    auto* after = Installer([&](IServiceBinder&) { trace.push_back("after"); });
    // The first binds succeeds and the second binds IWeapon again and throws. The error is logged
    // and does not leave AddComponent, "after" never runs, and the half-filled locator is not
    // published.
    Engine::SceneObject::Create("second")->AddComponent<Services>(std::vector<ServicesInstaller*>{binds, binds, after});
    EXPECT_TRUE(log.Contains("already added to ServiceLocator"));
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Services::locator(), previous);
}
