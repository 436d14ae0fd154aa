/*
 * Tests how full-screen UI parts are switched so that the topmost visible one stays on. A part is
 * reported as visible or hidden through a router; the stack listens, keeps the visible parts in
 * order and tells each one's activators on or off. A trigger produces such reports from its own
 * enabled flag, and the activators pass the value on to a canvas, a canvas group or a scene
 * object. Most stack tests replace the activators with a probe that records what it hears. The
 * last test builds the chain from scene data.
 */
#include "ui/framework/FullScreenStack.h"
#include "ui/framework/CanvasActivator.h"
#include "ui/framework/CanvasGroupActivator.h"
#include "ui/framework/FullScreenEventsInjector.h"
#include "ui/framework/FullScreenTrigger.h"
#include "ui/framework/FullScreenUI.h"
#include "ui/framework/Registration.h"
#include "ui/framework/SceneObjectActivator.h"

#include "core/patterns/Installer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Remembers what it was told; starts neither on nor off.
class ProbeActivator final : public UI::Activator {
public:
    std::vector<bool> told;
    void SetActive(bool value) override { told.push_back(value); }
    // Gives 1 for on, 0 for off and -1 if nothing has been told, so an untouched part differs from
    // one that was switched off.
    int state() const { return told.empty() ? -1 : told.back(); }
};

class FullScreenStackTest : public ::testing::Test {
protected:
    // Injects the router by hand, so these tests need no installer and can send reports through
    // the same router.
    FullScreenStackTest() {
        router = std::make_shared<UI::FullScreenEventsRouter>();
        stack = Engine::SceneObject::Create("stack")->AddComponent<UI::FullScreenStack>();
        stack->Inject(router);
    }

    // Borrowed pointers to components owned by the scene; they dangle once the part's object is
    // destroyed.
    struct Part {
        UI::FullScreenUI* ui;
        ProbeActivator* activator;
    };
    Part MakePart(const char* name) {
        auto& object = *Engine::SceneObject::Create(name);
        auto* activator = object.AddComponent<ProbeActivator>();
        auto* ui = object.AddComponent<UI::FullScreenUI>();
        ui->SetActivators({activator});
        return {ui, activator};
    }
    // Goes through the router and not to the stack directly, so a report has an effect only while
    // the stack is listening.
    void Report(const Part& part, bool visible) { router->FullScreenChanged(UI::FullScreenEvent(part.ui, visible)); }

    Halvo::Testing::TestWorld world;
    std::shared_ptr<UI::FullScreenEventsRouter> router;
    UI::FullScreenStack* stack = nullptr;
};

} // namespace

// Hiding b removes it from the list without telling it to switch off. Part a hears on, off when b
// covers it, on when b leaves, and on once more for the repeated hide, which makes the four calls
// counted at the end.
TEST_F(FullScreenStackTest, OnlyTheTopmostVisiblePartStaysOnAndAHiddenOneKeepsItsState) {
    const Part a = MakePart("a");
    const Part b = MakePart("b");
    Report(a, true);
    EXPECT_EQ(a.activator->state(), 1);
    Report(b, true);
    EXPECT_EQ(a.activator->state(), 0) << "covered by b";
    EXPECT_EQ(b.activator->state(), 1);

    Report(b, false);
    EXPECT_EQ(a.activator->state(), 1) << "a is on top again";
    EXPECT_EQ(b.activator->state(), 1) << "b left the stack as it was";
    EXPECT_EQ(stack->screenUis(), std::vector<UI::FullScreenUI*>{a.ui});

    Report(b, false); // hidden without being listed: the listed parts are re-applied
    EXPECT_EQ(a.activator->told.size(), 4u);
}

// Repeated shows are not merged: two shows and one hide leave a listed once. Had the second show
// been dropped, the single hide would have emptied the list.
TEST_F(FullScreenStackTest, APartShownTwiceAndHiddenOnceIsStillTop) {
    const Part a = MakePart("a");
    Report(a, true);
    Report(a, true);
    Report(a, false);
    EXPECT_EQ(stack->screenUis(), std::vector<UI::FullScreenUI*>{a.ui});
    EXPECT_EQ(a.activator->state(), 1);
}

// The constructor has already injected the router, so a second injection must not add a second
// listener. Destroying the stack has to remove its listener, because the fixture still holds the
// router and keeps sending through it.
TEST_F(FullScreenStackTest, InjectingTwiceListensOnceAndADestroyedStackListensNoMore) {
    stack->Inject(router);
    EXPECT_EQ(router->listenerCount(), 1u);
    Engine::Object::DestroyImmediate(&stack->sceneObject());
    EXPECT_EQ(router->listenerCount(), 0u);
    const Part a = MakePart("a");
    Report(a, true); // must not reach the freed stack
    EXPECT_TRUE(a.activator->told.empty());
}

// Part b is destroyed without reporting itself hidden. Showing and hiding c makes the stack go
// through its list again, after which the dead entry is gone and a is on top; a leftover b would
// keep a switched off.
TEST_F(FullScreenStackTest, ADestroyedTopPartNoLongerKeepsThePartsUnderItOff) {
    const Part a = MakePart("a");
    const Part b = MakePart("b");
    Report(a, true);
    Report(b, true);
    Engine::Object::DestroyImmediate(&b.ui->sceneObject());
    const Part c = MakePart("c");
    Report(c, true);
    Report(c, false);
    EXPECT_EQ(stack->screenUis(), std::vector<UI::FullScreenUI*>{a.ui});
    EXPECT_EQ(a.activator->state(), 1);
}

// Switching off and on after the wiring gives the activator a single "on": the disable finds no
// listed part to tell, and the enable puts this one on top.
TEST(FullScreenTrigger, ReportsItsOwnEnabledFlagAndDropsRepeats) {
    Halvo::Testing::TestWorld world;
    auto& installerRoot = *Engine::SceneObject::Create("scene");
    auto& window = *Engine::SceneObject::Create("window", &installerRoot);
    auto* activator = window.AddComponent<ProbeActivator>();
    auto* part = window.AddComponent<UI::FullScreenUI>();
    part->SetActivators({activator});
    auto* trigger = window.AddComponent<UI::FullScreenTrigger>();
    EXPECT_TRUE(activator->told.empty()) << "enabled before it was wired: nothing to report to, nothing recorded";
    trigger->SetFullScreenUI(part);
    auto* stack = Engine::SceneObject::Create("stack", &installerRoot)->AddComponent<UI::FullScreenStack>();
    auto* injector = Engine::SceneObject::Create("injector")->AddComponent<UI::FullScreenEventsInjector>();
    installerRoot.AddComponent<Halvo::Game::Patterns::Injectors::Installer>(
        std::vector<Halvo::Game::Patterns::Injectors::SceneStaticInjector*>{injector});

    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
    EXPECT_EQ(stack->screenUis(), std::vector<UI::FullScreenUI*>{part});
    EXPECT_EQ(activator->told, (std::vector<bool>{true}));

    window.SetActive(false); // the component stays enabled: a repeat of "visible"
    window.SetActive(true);
    EXPECT_EQ(stack->screenUis(), std::vector<UI::FullScreenUI*>{part});
    // One hide empties the list only because the window's reactivation added no second entry; a
    // part listed twice would still be there.
    trigger->SetEnabled(false);
    EXPECT_TRUE(stack->screenUis().empty());
}

// With its part set, each activator is run through off and then on. The canvas group has three
// values to keep in step: alpha, raycast blocking and interactability.
TEST(Activators, SwitchTheirPartAndIgnoreAMissingOne) {
    Halvo::Testing::TestWorld world;
    auto& object = *Engine::SceneObject::Create("ui");
    auto* canvas = object.AddComponent<Engine::UI::Canvas>();
    auto* group = object.AddComponent<Engine::UI::CanvasGroup>();
    auto* child = Engine::SceneObject::Create("child", &object);
    auto* canvasActivator = object.AddComponent<UI::CanvasActivator>();
    auto* groupActivator = object.AddComponent<UI::CanvasGroupActivator>();
    auto* objectActivator = object.AddComponent<UI::SceneObjectActivator>();
    canvasActivator->SetActive(false); // nothing set yet: nothing happens
    groupActivator->SetActive(false);
    objectActivator->SetActive(false);
    canvasActivator->SetCanvas(canvas);
    groupActivator->SetCanvasGroup(group);
    // The object activator switches the child, not the object that carries the activators, so they
    // stay on an active object.
    objectActivator->SetRoot(child);

    for (bool value : {false, true}) {
        canvasActivator->SetActive(value);
        groupActivator->SetActive(value);
        objectActivator->SetActive(value);
        EXPECT_EQ(canvas->enabled(), value);
        EXPECT_EQ(group->alpha(), value ? 1.0f : 0.0f);
        EXPECT_EQ(group->blocksRaycasts(), value);
        EXPECT_EQ(group->interactable(), value);
        EXPECT_EQ(child->activeSelf(), value);
    }
}

// Follows the references in the data: the trigger points to part 4, the part to activator 2, and
// the activator to object 3. That object appears later, among the children, so a reference may
// point ahead. Types are registered before the read so that the names in the data can be matched
// to components.
TEST(FrameworkRegistration, AFullScreenPartFromSceneDataSwitchesItsActivators) {
    Halvo::Testing::TestWorld world;
    // Capturing starts before the registration, so the final count of zero errors also covers
    // registering twice, reading and instantiating.
    Runtime::LogCapture log;
    UI::RegisterTypes();
    UI::RegisterTypes(); // again is harmless
    auto read = Engine::Template::Read(
        R"({"objects": [{"name": "Window", "components": [
                {"type": "SceneObjectActivator", "id": 2, "fields": {"_root": {"ref": 3}}},
                {"type": "FullScreenUI", "id": 4, "fields": {"_activators": [{"ref": 2}]}},
                {"type": "FullScreenTrigger", "fields": {"_fullScreenUI": {"ref": 4}}}],
            "children": [{"name": "Content", "id": 3}]}]})",
        "Window.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    // The test owns the template and keeps it until the end, past the use of the instance made
    // from it.
    std::unique_ptr<Engine::Template> proto = std::move(read).value();
    auto* window = Engine::Object::Instantiate(proto.get());
    ASSERT_NE(window, nullptr);
    // Called on the part, yet the check is made on the child: the value reaches "Content" through
    // the activator that the loaded references connected.
    window->GetComponent<UI::FullScreenUI>()->SetActive(false);
    EXPECT_FALSE(window->transform().Find("Content")->sceneObject().activeSelf());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}
