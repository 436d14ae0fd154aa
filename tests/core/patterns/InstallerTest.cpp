/*
 * Checks how bindings reach the components that accept them, and how SingletonBinder shares an
 * instance. An Installer runs its injectors as soon as it is added, so the scene tree has to stand
 * before that line; the mode then decides which targets receive the values. Target records what it
 * is given in order of arrival, which shows both the selection and the binding order. The later
 * tests call InjectExtension directly and follow a singleton through its destruction and remaking.
 */
#include "core/patterns/Installer.h"
#include "core/patterns/IInject.h"
#include "core/patterns/InjectExtension.h"
#include "core/patterns/SceneStaticInjector.h"
#include "core/patterns/SingletonBinder.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvo::Game::Patterns::Injectors;

namespace {

using Trace = std::vector<std::string>;

struct Router {
    std::string name;
};

// Accepts texts and routers.
class Target final : public Engine::Component, public IInject<std::string>, public IInject<Router*> {
public:
    Trace received;
    void Inject(std::string reference) override { received.push_back(reference); }
    // Follows the pointer at once, so a router has to be alive when it is injected.
    void Inject(Router* reference) override { received.push_back("router " + reference->name); }
};

// Accepts nothing the injector binds.
class Unrelated final : public Engine::Component, public IInject<int> {
public:
    // Stays 0 throughout, since TestInjector binds no int.
    int injected = 0;
    void Inject(int) override { ++injected; }
};

class TestInjector final : public SceneStaticInjector {
public:
    Router router{"main"};

protected:
    // Binds a text on either side of the router, so the expected trace "first", "router main",
    // "second" shows that binding order is kept across types and that a second text does not
    // replace the first.
    void Install() override {
        Bind<std::string>("first");
        Bind<Router*>(&router);
        Bind<std::string>("second");
    }
};

// One install mode with the trace expected from each of the four targets; an empty trace means the
// target was passed over.
struct ModeCase {
    InstallMode mode;
    Trace child, inactiveChild, otherRoot, persistent;
};

} // namespace

TEST(Installer, InjectsTheTargetsItsModeSelects) {
    const Trace all{"first", "router main", "second"};
    const ModeCase cases[] = {
        {InstallMode::Children, all, {}, {}, {}},
        {InstallMode::Scene, all, all, all, {}},
        {InstallMode::None, {}, {}, {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        // Made anew for each case, so objects and injected values from one mode cannot show up in
        // the next.
        Halvo::Testing::TestWorld world;
        Runtime::LogCapture log;
        auto& root = *Engine::SceneObject::Create("installer");
        auto* child = Engine::SceneObject::Create("child", &root)->AddComponent<Target>();
        auto* unrelated = child->sceneObject().AddComponent<Unrelated>();
        auto& hidden = *Engine::SceneObject::Create("hidden", &root);
        auto* inactiveChild = hidden.AddComponent<Target>();
        // Switched off after its Target was added. Both Children and Scene still have to reach it.
        hidden.SetActive(false);
        auto* otherRoot = Engine::SceneObject::Create("other")->AddComponent<Target>();
        auto* persistent = Engine::SceneObject::Create("persistent")->AddComponent<Target>();
        // Takes this target out of the ordinary scene, which is why even Scene mode is expected to
        // leave it alone.
        Engine::Object::DontDestroyOnLoad(persistent);
        auto* injector = Engine::SceneObject::Create("injector")->AddComponent<TestInjector>();

        root.AddComponent<Installer>(std::vector<SceneStaticInjector*>{injector}, test.mode);
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Info, "installer"));
        EXPECT_EQ(child->received, test.child);
        EXPECT_EQ(inactiveChild->received, test.inactiveChild);
        EXPECT_EQ(otherRoot->received, test.otherRoot);
        EXPECT_EQ(persistent->received, test.persistent);
        EXPECT_EQ(unrelated->injected, 0);
    }
}

TEST(InjectExtension, InjectsOnlyWhenTheTargetAcceptsTheType) {
    Halvo::Testing::TestWorld world;
    auto& target = *Engine::SceneObject::Create("target")->AddComponent<Target>();
    // Seen as a plain Component, the target does not show which types it accepts, so Inject has to
    // find that out at run time.
    Engine::Component& asComponent = target;
    EXPECT_EQ(&InjectExtension::Inject(asComponent, std::string("text")), &asComponent);
    // Target takes no double, so the value is dropped without an error and only "text" is
    // recorded.
    InjectExtension::Inject(asComponent, 3.5);
    EXPECT_EQ(target.received, Trace{"text"});
}

namespace {

class Music final : public Engine::Component, public Halvo::Core::Patterns::ISingletonBinderAgs<std::string> {
public:
    std::string track;
    void SetArgs(const std::string& e) override { track = e; }
};

} // namespace

TEST(SingletonBinder, KeepsOneInstancePerTypeAndMakesANewOneOnceDestroyed) {
    using Halvo::Core::Patterns::SingletonBinder;
    Halvo::Testing::TestWorld world;
    auto* prototype = Engine::SceneObject::Create("music")->AddComponent<Music>();
    auto& binders = *Engine::SceneObject::Create("binders");
    auto* first = binders.AddComponent<SingletonBinder<Music, std::string>>(prototype, "theme");
    auto* second = binders.AddComponent<SingletonBinder<Music, std::string>>(prototype, "other");

    Music* instance = first->instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, prototype);
    EXPECT_EQ(instance->track, "theme");
    EXPECT_EQ(instance->sceneObject().scene().name(), "DontDestroyOnLoad");
    // Both binders share one instance per type. Since "theme" was applied first, the second
    // binder's "other" has no effect yet.
    EXPECT_EQ(second->instance(), instance);

    // Once the shared object is gone, the next binder asked makes a new one with its own argument,
    // so the track becomes "other".
    Engine::Object::DestroyImmediate(&instance->sceneObject());
    Music* remade = second->instance();
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->track, "other");
}
