/*
 * Loads and unloads scenes through SceneManager and checks the order of building, waking, events
 * and teardown. Scenes come from builders registered by path, and their Recorder components write
 * to the fixture's journal alongside the builders. Requests take effect in a later tick, so the
 * tests look at the state before and after ticking. Scene values act as handles: they can be kept
 * past an unload and then report themselves invalid.
 */
#include "platform/engine/SceneManager.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Log.h"
#include "tests/common/Recorder.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Engine;
using Halvo::Testing::Journal;
using Halvo::Testing::Only;
using Halvo::Testing::Recorded;
using Halvo::Testing::TestWorld;

namespace {

const char* Map = "Scenes/Map";
const char* Level = "Scenes/Levels/Level1";

// "Scenes/Map": MapRoot -> Button; "Scenes/Levels/Level1": Level. Builders note "built:<path>".
class SceneManagerTest : public ::testing::Test {
protected:
    // The builders don't run here but in the tick that performs a load, and they reach the journal
    // through this, so they must not be run after the fixture is gone. Since a repeated path
    // throws, each test has to start without the registrations of the one before.
    void SetUp() override {
        SceneManager::RegisterScene(Map, [this](Scene& scene) {
            auto* root = scene.CreateObject("MapRoot");
            root->AddComponent<Halvo::Testing::Recorder>(journal);
            Recorded(journal, "Button", root);
            journal.push_back(std::string("built:") + Map);
        });
        SceneManager::RegisterScene(Level, [this](Scene&) {
            Recorded(journal, "Level"); // lands in the scene being built
            journal.push_back(std::string("built:") + Level);
        });
    }
    static std::vector<std::string> RootNames(const Scene& scene) {
        std::vector<std::string> names;
        for (auto* root : scene.GetRootGameObjects())
            names.push_back(root->name());
        return names;
    }
    // Loads the scene additively, then unloads it, the journal holding only what the unload recorded.
    void LoadThenUnload(const char* path) {
        // A plain LoadScene is built and activated within one tick. Clearing the journal after
        // that tick drops the entries for building and waking.
        SceneManager::LoadScene(path, LoadSceneMode::Additive);
        world.Tick();
        journal.clear();
        SceneManager::UnloadSceneAsync(path);
        world.Tick();
    }
    TestWorld world;
    Journal journal;
};

TEST_F(SceneManagerTest, StartsWithOneEmptyActiveScene) {
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Scene untitled = SceneManager::GetActiveScene();
    EXPECT_TRUE(untitled.isLoaded());
    EXPECT_EQ(untitled.name(), "Untitled");
    EXPECT_EQ(SceneManager::GetSceneAt(0), untitled);
    EXPECT_THROW(SceneManager::GetSceneAt(1), std::out_of_range);
    // An object created without naming a scene goes to the active one.
    EXPECT_EQ(SceneObject::Create("x")->scene(), untitled);
}

TEST_F(SceneManagerTest, AdditiveLoadWakesTheSceneAfterItIsBuiltAndUnloadDestroysIt) {
    SceneManager::LoadScene(Map, LoadSceneMode::Additive);
    // LoadScene merely queues the request; the scene can't be looked up until the tick has run.
    EXPECT_FALSE(SceneManager::GetSceneByPath(Map).IsValid());
    world.Tick();
    // The whole tree is built before anything wakes. Then the parent gets awake and enable before
    // its child gets either. Start is missing here, as it follows in the next tick.
    EXPECT_EQ(journal,
              (Journal{"built:Scenes/Map", "awake:MapRoot", "enable:MapRoot", "awake:Button", "enable:Button"}));
    Scene map = SceneManager::GetSceneByPath(Map);
    EXPECT_TRUE(map.isLoaded());
    EXPECT_EQ(map.name(), "Map");
    EXPECT_EQ(SceneManager::GetSceneByName("Map"), map);
    EXPECT_EQ(RootNames(map), (std::vector<std::string>{"MapRoot"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    world.Tick();
    EXPECT_EQ(Only(journal, {"start"}), (Journal{"start:MapRoot", "start:Button"}));
    journal.clear();

    auto unload = SceneManager::UnloadSceneAsync(map);
    EXPECT_FALSE(unload->isDone());
    world.Tick();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(unload->failed());
    // Within one root's tree, all disables come before the first destroy, so a destroy callback
    // finds the rest of its tree already disabled.
    EXPECT_EQ(Only(journal, {"disable", "destroy"}),
              (Journal{"disable:MapRoot", "disable:Button", "destroy:MapRoot", "destroy:Button"}));
    // The handle outlives its scene: it turns invalid but still tells the path.
    EXPECT_FALSE(map.IsValid());
    EXPECT_FALSE(map.isLoaded());
    EXPECT_EQ(map.path(), Map);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// Separate roots are handled one after the other, unlike the objects within one tree: R2 isn't
// disabled until R1 has been destroyed.
TEST_F(SceneManagerTest, UnloadTearsDownTheRootsInOrderEachGoneBeforeTheNext) {
    const char* roots = "Scenes/Roots";
    Journal seen;
    SceneManager::RegisterScene(roots, [&](Scene& scene) {
        for (const char* name : {"R1", "R2", "R3"}) {
            auto* recorder = scene.CreateObject(name)->AddComponent<Halvo::Testing::Recorder>(journal);
            // The scene handle is copied because the callback runs during the unload, after the
            // builder has returned. A root is still listed during its own destroy callback, so the
            // names shrink from R1R2R3 to R2R3 to R3.
            recorder->onDestroy = [&seen, scene] {
                std::string names;
                for (auto* root : scene.GetRootGameObjects())
                    names += root->name();
                seen.push_back(names);
            };
        }
    });
    LoadThenUnload(roots);
    EXPECT_EQ(Only(journal, {"disable", "destroy"}),
              (Journal{"disable:R1", "destroy:R1", "disable:R2", "destroy:R2", "disable:R3", "destroy:R3"}));
    EXPECT_EQ(seen, (Journal{"R1R2R3", "R2R3", "R3"}));
}

// Roots a callback destroys meanwhile are not torn down twice; an object it moves into the dying scene is freed
// with it, without callbacks of its own beyond those of the subtree it left.
TEST_F(SceneManagerTest, UnloadCallbacksMayDestroyLaterRootsAndMoveObjectsIntoTheDyingScene) {
    const char* roots = "Scenes/Roots";
    ObjectRef<SceneObject> kid;
    SceneManager::RegisterScene(roots, [&](Scene& scene) {
        auto* first = scene.CreateObject("R1")->AddComponent<Halvo::Testing::Recorder>(journal);
        // Set while the scene is built, so kid stays null until the load's tick.
        kid = &Recorded(journal, "Kid", &first->sceneObject())->sceneObject();
        Recorded(journal, "R2");
        Recorded(journal, "R3");
        // Runs in the middle of R1's teardown. The last root, R3, is destroyed on the spot, which
        // puts its entries between those of R1 and Kid. Kid becomes a root of the dying scene but
        // still gets its destroy as part of R1's tree, and just once. R2 is left for the unload to
        // finish.
        first->onDestroy = [scene, &kid] {
            Object::DestroyImmediate(scene.GetRootGameObjects().back());
            kid->transform().SetParent(nullptr);
        };
    });
    LoadThenUnload(roots);
    EXPECT_EQ(Only(journal, {"disable", "destroy"}),
              (Journal{"disable:R1", "disable:Kid", "destroy:R1", "disable:R3", "destroy:R3", "destroy:Kid",
                       "disable:R2", "destroy:R2"}));
    EXPECT_TRUE(kid == nullptr);
}

TEST_F(SceneManagerTest, SingleLoadReplacesEverySceneButThePersistentOne) {
    ObjectRef<SceneObject> old = SceneObject::Create("old");
    ObjectRef<SceneObject> kept = SceneObject::Create("kept");
    // Moves the object into the persistent scene, which sceneCount doesn't include: the count is 1
    // after the load although kept still exists and Find returns it.
    Object::DontDestroyOnLoad(kept.Get());
    Scene untitled = SceneManager::GetActiveScene();
    SceneManager::LoadScene(Map, LoadSceneMode::Additive);
    world.Tick();

    SceneManager::LoadScene(Level);
    world.Tick();
    EXPECT_TRUE(old == nullptr);
    EXPECT_TRUE(kept != nullptr);
    EXPECT_FALSE(untitled.IsValid());
    EXPECT_FALSE(SceneManager::GetSceneByPath(Map).IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().path(), Level);
    EXPECT_EQ(RootNames(SceneManager::GetActiveScene()), (std::vector<std::string>{"Level"}));
    EXPECT_EQ(SceneObject::Find("kept"), kept.Get());
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
}

TEST_F(SceneManagerTest, SingleLoadEventsComeInOrder) {
    Journal events;
    // The handlers read names from scenes that are already unloaded, which works because a handle
    // keeps its name.
    auto unloaded = SceneManager::sceneUnloaded().Connect([&](Scene s) { events.push_back("unloaded:" + s.name()); });
    auto changed = SceneManager::activeSceneChanged().Connect(
        [&](Scene from, Scene to) { events.push_back("active:" + from.name() + "->" + to.name()); });
    auto loaded = SceneManager::sceneLoaded().Connect([&](Scene s, LoadSceneMode mode) {
        events.push_back("loaded:" + s.name() + (mode == LoadSceneMode::Single ? ":single" : ":additive"));
        // Copies the journal as it stands when the event fires. The awake and enable entries being
        // there proves that the scene woke before sceneLoaded. They come after the loaded entry
        // because they are copied then, not because they happened later.
        events.insert(events.end(), journal.begin(), journal.end());
    });
    auto operation = SceneManager::LoadSceneAsync(Level);
    auto completed = operation->OnCompleted([&](AsyncOperation&) { events.push_back("completed"); });
    world.Tick(0.02, 2);
    EXPECT_EQ(events, (Journal{"unloaded:Untitled", "active:Untitled->Level1", "loaded:Level1:single",
                               "built:Scenes/Levels/Level1", "awake:Level", "enable:Level", "completed"}));
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto operation = SceneManager::LoadSceneAsync(Map, LoadSceneMode::Additive);
    // Set before the first tick, as activation would otherwise follow on the second one.
    operation->SetAllowSceneActivation(false);
    int completions = 0;
    auto subscription = operation->OnCompleted([&](AsyncOperation& op) {
        ++completions;
        EXPECT_TRUE(op.scene().isLoaded());
    });
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    // However many ticks pass, the load stays at 0.9: built, but not awake, and hidden from
    // lookups by path and by object name.
    world.Tick(0.02, 4);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(journal, (Journal{"built:Scenes/Map"}));
    EXPECT_FALSE(SceneManager::GetSceneByPath(Map).IsValid());
    EXPECT_EQ(SceneObject::Find("MapRoot"), nullptr);

    operation->SetAllowSceneActivation(true);
    world.Tick();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(operation->scene().isLoaded());
    EXPECT_EQ(Only(journal, {"awake"}), (Journal{"awake:MapRoot", "awake:Button"}));

    bool lateListenerCalled = false;
    // A listener added after completion is called at once from OnCompleted, so callers needn't
    // check isDone first.
    auto late = operation->OnCompleted([&](AsyncOperation&) { lateListenerCalled = true; });
    EXPECT_TRUE(lateListenerCalled);
}

// The asynchronous load takes one tick more than LoadScene, which leaves a frame in which the
// scene is built but not yet loaded.
TEST_F(SceneManagerTest, AsyncLoadIsBuiltOnTheFirstFrameAndActivatedOnTheNext) {
    auto operation = SceneManager::LoadSceneAsync(Map, LoadSceneMode::Additive);
    world.Tick();
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->scene().isLoaded());
    world.Tick();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->scene().isLoaded());
}

TEST_F(SceneManagerTest, UnknownOrBrokenScenesFailWithAnInvalidScene) {
    // Throws with an object already made, so the test can check that a half-built scene is thrown
    // away.
    SceneManager::RegisterScene("Scenes/Broken", [](Scene& scene) {
        scene.CreateObject("half");
        throw std::runtime_error("broken builder");
    });
    Runtime::LogCapture log;
    auto unknown = SceneManager::LoadSceneAsync("Scenes/Nowhere", LoadSceneMode::Additive);
    // Requested as a single load, yet Untitled stays active after the failure: the old scenes
    // aren't given up for a scene that couldn't be built.
    auto broken = SceneManager::LoadSceneAsync("Scenes/Broken", LoadSceneMode::Single);
    SceneManager::LoadScene("Scenes/Nowhere");
    world.Tick();
    for (auto& operation : {unknown, broken}) {
        EXPECT_TRUE(operation->isDone());
        EXPECT_TRUE(operation->failed());
        EXPECT_FALSE(operation->scene().IsValid());
    }
    // One error for each of the three failed requests; the builder's own exception is logged on
    // top of that at the Exception level.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Scenes/Nowhere"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "broken builder"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    EXPECT_EQ(SceneObject::Find("half"), nullptr);
}

TEST_F(SceneManagerTest, LoaderHookServesUnregisteredPaths) {
    std::vector<std::string> asked;
    // Returning false says that the loader doesn't know the path, and the load then fails like one
    // for an unknown scene. Map isn't among the asked paths, because registered builders are tried
    // first.
    SceneManager::SetSceneLoader([&](const std::string& path, Scene& scene) {
        asked.push_back(path);
        if (path != "Bundles/Shop")
            return false;
        scene.CreateObject("ShopRoot");
        return true;
    });
    Runtime::LogCapture log;
    SceneManager::LoadScene("Bundles/Shop", LoadSceneMode::Additive);
    SceneManager::LoadScene("Bundles/Other", LoadSceneMode::Additive);
    SceneManager::LoadScene(Map, LoadSceneMode::Additive);
    world.Tick();
    EXPECT_EQ(asked, (std::vector<std::string>{"Bundles/Shop", "Bundles/Other"}));
    EXPECT_NE(SceneObject::Find("/ShopRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByPath("Bundles/Shop").name(), "Shop");
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Bundles/Other"));
    // Untitled, Shop and Map; the refused path leaves no scene behind.
    EXPECT_EQ(SceneManager::sceneCount(), 3);
}

TEST_F(SceneManagerTest, TheLastSceneAndUnloadedScenesCantBeUnloaded) {
    Runtime::LogCapture log;
    // This is the one scene there is, so unloading it is refused: the operation fails with a
    // logged error and the scene stays loaded.
    auto last = SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene());
    auto missing = SceneManager::UnloadSceneAsync("Scenes/Nowhere");
    world.Tick();
    EXPECT_TRUE(last->failed());
    EXPECT_TRUE(missing->failed());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 2u);
    EXPECT_TRUE(SceneManager::GetActiveScene().isLoaded());
}

TEST_F(SceneManagerTest, UnloadingTheActiveScenePicksAnotherOne) {
    SceneManager::LoadScene(Map, LoadSceneMode::Additive);
    world.Tick();
    Scene map = SceneManager::GetSceneByPath(Map);
    // From here on new objects land in Map. It remains the active scene when the other one goes,
    // and an empty handle is turned down with false instead of an exception.
    EXPECT_TRUE(SceneManager::SetActiveScene(map));
    EXPECT_EQ(SceneObject::Create("made")->scene(), map);
    SceneManager::UnloadSceneAsync("");
    world.Tick();
    EXPECT_EQ(SceneManager::GetActiveScene(), map);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
}

TEST_F(SceneManagerTest, ObjectsCreatedWhileASceneWakesLandInIt) {
    SceneManager::RegisterScene("Scenes/Spawner", [this](Scene& scene) {
        auto* spawner = scene.CreateObject("Spawner")->AddComponent<Halvo::Testing::Recorder>(journal);
        // The new object names no scene. Untitled is still the active one during an additive load,
        // so without a rule for waking scenes Spawned would end up there and not beside Spawner.
        spawner->onAwake = [] { SceneObject::Create("Spawned"); };
    });
    SceneManager::LoadScene("Scenes/Spawner", LoadSceneMode::Additive);
    world.Tick();
    EXPECT_EQ(RootNames(SceneManager::GetSceneByPath("Scenes/Spawner")),
              (std::vector<std::string>{"Spawner", "Spawned"}));
}

TEST_F(SceneManagerTest, RegisteringAPathTwiceThrows) {
    // SetUp has already registered this path. The second call uses a new path, so there it is the
    // null builder that is refused, at registration and not at a later load.
    EXPECT_THROW(SceneManager::RegisterScene(Map, [](Scene&) {}), std::logic_error);
    EXPECT_THROW(SceneManager::RegisterScene("Scenes/Empty", nullptr), std::logic_error);
}

} // namespace
