/*
 * Runs the culling manager frame by frame and watches which components it switches on and off.
 * Objects made before StartManager are registered by the start itself; those made later need Add,
 * which hides them until a frame finds them in view. World.Tick is what moves visibility on, so
 * tests change a position first, tick, and then look. The configuration is shared by the whole
 * fixture and has to be complete before the manager starts.
 */
#include "CullingScene.h"

#include "game/presentation/culling/BoundsStrategyCollider2D.h"
#include "game/presentation/culling/BoundsStrategyDefault.h"
#include "game/presentation/culling/FrustumCullingInstaller.h"
#include "game/presentation/culling/FrustumCullingManager.h"
#include "game/presentation/culling/RendererBounds.h"
#include "platform/animation/Animator.h"
#include "platform/physics2d/BoxCollider2D.h"

#include <functional>

namespace CullingTest {
namespace {

using FrustumCulling::FrustumCullingManager;
using FrustumCulling::Strategy::BoundsStrategyDefault;
using FrustumCulling::Strategy::CullStrategyConfig;

// Measures its object by the first sprite among its children: an object choosing its own bounds.
class ChildSpriteInstaller : public FrustumCulling::FrustumCullingInstaller {
public:
    std::unique_ptr<FrustumCulling::Core::IBoundsFactory> ChooseBounds(Engine::SceneObject& sceneObject) override {
        auto* renderer = sceneObject.GetComponentInChildren<Engine::Render::SpriteRenderer>(true);
        // A null factory says that there is nothing to measure, and the manager then leaves the
        // object out.
        if (!renderer)
            return nullptr;
        return std::make_unique<FrustumCulling::RendererBoundsFactory>(renderer);
    }
};

class FrustumCullingManagerTest : public CullingScene {
protected:
    // Sprites are measured by their own renderer, colliders by the renderer beside them. The
    // switched types stay at the configuration's defaults unless a test replaces them.
    FrustumCullingManagerTest() {
        config = AddConfig({AddStrategy<BoundsStrategyDefault>("Culling/Sprites", {"SpriteRenderer"}),
                            AddStrategy<GameCamera::FrustumGlue::BoundsStrategy::BoundsStrategyCollider2D>(
                                "Culling/Colliders", {"BoxCollider2D"})});
    }
    // The manager, started over what the level holds by then.
    FrustumCullingManager* StartManager() {
        auto* manager = Engine::SceneObject::Create("FrustumCulling")->AddComponent<FrustumCullingManager>();
        // Given before the tick, because the first frame already registers and measures the
        // level's objects.
        manager->SetCullStrategy(config);
        world.Tick();
        return manager;
    }
    // Reads the renderer's enabled flag alone, so a sprite on an inactive object can still count
    // as drawn. The object must have a SpriteRenderer.
    static bool Drawn(const Engine::SceneObject* object) {
        return object->GetComponent<Engine::Render::SpriteRenderer>()->enabled();
    }

    CullStrategyConfig* config = nullptr;
};

TEST_F(FrustumCullingManagerTest, TheLevelsObjectsAreRegisteredAtTheStartAndShownOnlyWhileInView) {
    struct Case {
        const char* name;
        Engine::Vector3 position;
        bool drawn;
    };
    // The view ends at x 10 and y -5, and a sprite reaches 0.5 from its centre. At x 10.4 its left
    // edge is 9.9, still inside; at 10.6 it is 10.1, outside. At y -5.6 its top edge is -5.1, just
    // below the view.
    const Case cases[] = {
        {"Centre", {0.0f, 0.0f, 0.0f}, true},
        {"CrossingTheRightEdge", {10.4f, 0.0f, 0.0f}, true},
        {"PastTheRightEdge", {10.6f, 0.0f, 0.0f}, false},
        {"Below", {0.0f, -5.6f, 0.0f}, false},
        {"FarAway", {300.0f, 40.0f, 0.0f}, false},
    };
    std::vector<Engine::SceneObject*> objects;
    for (const Case& c : cases)
        objects.push_back(MakeSprite(c.name, c.position));
    // Started after the sprites exist, so they are registered without a call to Add.
    FrustumCullingManager* manager = StartManager();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_TRUE(manager->frustumCulled().Contains(*objects[i])) << cases[i].name;
        EXPECT_EQ(Drawn(objects[i]), cases[i].drawn) << cases[i].name;
    }
    EXPECT_EQ(manager->frustumCulled().items().size(), objects.size()) << "the camera and the manager are not culled";
}

TEST_F(FrustumCullingManagerTest, ANewEntryIsHiddenUntilAFrameSeesItAndItsListenersHearOnlyChanges) {
    // Started while the level has nothing to cull, so the entries below come from Add alone and
    // their state before the first frame can be seen.
    FrustumCullingManager* manager = StartManager();
    Engine::SceneObject* seen = MakeSprite("Seen", {1.0f, 1.0f, 0.0f});
    Engine::SceneObject* unseen = MakeSprite("Unseen", {30.0f, 0.0f, 0.0f});
    auto* seenListener = seen->AddComponent<RecordingListener>();
    auto* unseenListener = unseen->AddComponent<RecordingListener>();
    manager->Add(*seen);
    manager->Add(*unseen);
    EXPECT_FALSE(Drawn(seen)) << "hidden from the moment it is registered";
    EXPECT_FALSE(Drawn(unseen));
    EXPECT_TRUE(seenListener->heard.empty()) << "being hidden at registration is no change to hear of";

    // The first frame turns the seen object from hidden to visible, which is a change. The unseen
    // one was hidden at registration and stays so, so its listener hears nothing.
    world.Tick();
    EXPECT_TRUE(Drawn(seen));
    EXPECT_FALSE(Drawn(unseen));
    EXPECT_EQ(seenListener->heard, std::vector<std::string>{"on"});
    EXPECT_TRUE(unseenListener->heard.empty());

    // Were this treated as a new entry, the sprite would be hidden again until the next frame and
    // the count would rise to 3.
    manager->Add(*seen);
    EXPECT_TRUE(Drawn(seen)) << "adding it again keeps its entry and its state";
    EXPECT_EQ(manager->frustumCulled().items().size(), 2u);
}

TEST_F(FrustumCullingManagerTest, VisibilityFlipsWhenTheObjectOrTheCameraMoves) {
    Engine::SceneObject* object = MakeSprite("Wanderer", {0.0f, 0.0f, 0.0f});
    auto* listener = object->AddComponent<RecordingListener>();
    StartManager();
    // Steps build on one another: each starts from the positions and camera that the step before
    // left, so they cannot be reordered freely.
    struct Step {
        const char* what;
        std::function<void()> move;
        bool drawn;
    };
    const Step steps[] = {
        {"the object leaves the view",
         [&] {
             // The sprite now spans x 11.5 to 12.5, beyond the right edge at 10.
             object->transform().SetPosition({12.0f, 0.0f, 0.0f});
         },
         false},
        {"nothing moves", [] {}, false},
        {"the camera follows it",
         [&] {
             // The object stays put and the view moves to x 2 to 22.
             camera->transform().SetPosition({12.0f, 0.0f, -10.0f});
         },
         true},
        {"the camera zooms in past it",
         [&] {
             camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
             // With the width twice the height, size 2 shows x -4 to 4 around the origin, and the
             // object is still at x 12.
             camera->SetOrthographicSize(2.0f);
         },
         false},
    };
    for (const Step& step : steps) {
        step.move();
        world.Tick();
        EXPECT_EQ(Drawn(object), step.drawn) << step.what;
    }
    // The first "on" comes from the tick inside StartManager; the other three are the steps that
    // changed something. The step in which nothing moves adds no entry.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"on", "off", "on", "off"}));
}

TEST_F(FrustumCullingManagerTest, ObjectsWithNothingToMeasureOrNothingToSwitchAreNotRegistered) {
    struct Case {
        const char* name;
        std::function<void(Engine::SceneObject&)> build;
        bool registered;
    };
    // An entry needs both a box and at least one component of a switched type on an active object.
    const Case cases[] = {
        {"no components", [](Engine::SceneObject&) {}, false},
        {"only a type no strategy names", [](Engine::SceneObject& o) { o.AddComponent<RecordingListener>(); }, false},
        {"a named collider with no renderer beside it",
         [](Engine::SceneObject& o) { o.AddComponent<Engine::Physics2D::BoxCollider2D>(); }, false},
        {"its own bounds but nothing of a switched type",
         [](Engine::SceneObject& o) { o.AddComponent<ChildSpriteInstaller>(); }, false},
        {"its only sprite on an inactive child",
         [this](Engine::SceneObject& o) {
             o.AddComponent<ChildSpriteInstaller>();
             // A sprite on an inactive child is not switched, so nothing is left for an entry to
             // act on.
             MakeSprite("Off", {}, &o)->SetActive(false);
         },
         false},
        {"its own bounds and a sprite on an active child",
         [this](Engine::SceneObject& o) {
             // Differs from the row before in the child being active, which is enough to get the
             // object registered.
             o.AddComponent<ChildSpriteInstaller>();
             MakeSprite("On", {}, &o);
         },
         true},
    };
    std::vector<Engine::SceneObject*> objects;
    for (const Case& c : cases) {
        objects.push_back(Engine::SceneObject::Create(c.name));
        c.build(*objects.back());
    }
    // Registration is left to the start, so the objects have to be complete by now.
    FrustumCullingManager* manager = StartManager();
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(manager->frustumCulled().Contains(*objects[i]), cases[i].registered) << cases[i].name;
}

TEST_F(FrustumCullingManagerTest, TheConfiguredTypesOrTheirBasesChooseWhatIsSwitched) {
    struct Case {
        std::vector<std::string> cullTypeNames;
        // Whether Add is expected to switch off each of these components.
        bool rootSprite, animator, childSprite, listener;
    };
    // A name matches a component's own type or one of its bases: "Renderer" takes in the sprites,
    // and "Component" takes in even the listener, which the other rows leave on.
    const Case cases[] = {
        {{"SkeletonAnimation", "Animator", "Renderer"}, true, true, true, false}, // the defaults
        {{"SpriteRenderer"}, true, false, true, false},
        {{"Animator"}, false, true, false, false},
        {{"Component"}, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cullTypeNames.front() << " of " << c.cullTypeNames.size());
        // Replaced before the manager starts, so that this row's manager works with this row's
        // types.
        config->cullTypeNames = c.cullTypeNames;
        FrustumCullingManager* manager = StartManager();
        // Made after the start, so that Add does the registering and the switched-off state can be
        // read before a frame turns it back on.
        Engine::SceneObject* root = MakeSprite("Root", {0.0f, 0.0f, 0.0f});
        auto* animator = root->AddComponent<Engine::Animator>();
        auto* listener = root->AddComponent<RecordingListener>();
        Engine::SceneObject* child = MakeSprite("Child", {}, root);
        Engine::SceneObject* inactive = MakeSprite("Inactive", {}, root);
        inactive->SetActive(false);

        manager->Add(*root);
        // Add has just hidden the entry, so at this point being off shows that a component is
        // switched.
        EXPECT_EQ(!Drawn(root), c.rootSprite);
        EXPECT_EQ(!animator->enabled(), c.animator);
        EXPECT_EQ(!Drawn(child), c.childSprite);
        EXPECT_EQ(!listener->enabled(), c.listener);
        EXPECT_TRUE(Drawn(inactive)) << "inactive children are left alone";
        world.Tick();
        // Root is at the origin, in view, so the switched components come back; the others were
        // not turned off in the first place.
        EXPECT_TRUE(Drawn(root) && animator->enabled() && Drawn(child) && listener->enabled()) << "all back on in view";
        Engine::Object::DestroyImmediate(root);
        // The manager goes as well as the object, or it would still be running beside the one that
        // the next row starts.
        Engine::Object::DestroyImmediate(&manager->sceneObject());
    }
}

TEST_F(FrustumCullingManagerTest, ADestroyedObjectLeavesThePassWhileADeactivatedOneStays) {
    // The three sprites lie in view, so they are registered and drawn once the manager has
    // started.
    Engine::SceneObject* destroyed = MakeSprite("Destroyed", {0.0f, 0.0f, 0.0f});
    Engine::SceneObject* deactivated = MakeSprite("Deactivated", {1.0f, 0.0f, 0.0f});
    Engine::SceneObject* removed = MakeSprite("Removed", {2.0f, 0.0f, 0.0f});
    FrustumCullingManager* manager = StartManager();
    ASSERT_EQ(manager->frustumCulled().items().size(), 3u);

    // The entry is expected to be gone after the coming tick, without a call to Remove.
    Engine::Object::Destroy(destroyed);
    deactivated->SetActive(false);
    world.Tick();
    EXPECT_TRUE(manager->frustumCulled().Contains(*deactivated));
    EXPECT_EQ(manager->frustumCulled().items().size(), 2u) << "only the destroyed object's entry went";

    manager->Remove(*removed);
    // Out of view at x 30. An entry would hide it in the next frame, so staying drawn shows that
    // Remove let go of it.
    removed->transform().SetPosition({30.0f, 0.0f, 0.0f});
    world.Tick();
    EXPECT_EQ(manager->frustumCulled().items().size(), 1u);
    EXPECT_TRUE(Drawn(removed)) << "a removed object is no longer switched";

    // Active again and moved out of view, it must be hidden by the next frame though nobody adds
    // it a second time.
    deactivated->SetActive(true);
    deactivated->transform().SetPosition({30.0f, 0.0f, 0.0f});
    world.Tick();
    EXPECT_FALSE(Drawn(deactivated)) << "the deactivated object's entry still works";
}

} // namespace
} // namespace CullingTest
