/*
 * Queues scene loads and unloads and carries them out in ProcessOperations, so a request never
 * changes the world in the middle of its caller. A load has two steps: Build fills a scene that
 * isn't listed yet, then Activate lists it, wakes its objects and announces it. An unload marks
 * the scene, destroys its roots and then drops it from the list. All of this works on one
 * ManagerState, which Reset replaces whole; its `loading` pointer steers new root objects into the
 * scene at hand.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

using Detail::SceneStage;
using Detail::SceneState;
using StatePtr = std::shared_ptr<SceneState>;

constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

struct ManagerState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    SceneManager::Loader loader;
    // In load order, without the persistent scene and without scenes still being built.
    std::vector<StatePtr> loaded;
    StatePtr active;
    // Null until an object is first moved to it.
    StatePtr persistent;
    std::vector<AsyncOperationHandle> operations;
    SceneState* loading = nullptr; // being built or woken
    int nextHandle = 1;
    Signal<Scene, LoadSceneMode> sceneLoaded;
    Signal<Scene> sceneUnloaded;
    Signal<Scene, Scene> activeSceneChanged;
};

// Takes the state as an argument because Fresh calls it while the static in StateHolder is still
// being initialized, when State() must not be entered again.
StatePtr NewScene(ManagerState& state, std::string name, std::string path, SceneStage stage) {
    return std::make_shared<SceneState>(state.nextHandle++, std::move(name), std::move(path), stage);
}

// Starts with an empty loaded scene, handle 1, so that objects have a place to go before the first
// load.
std::unique_ptr<ManagerState> Fresh() {
    auto state = std::make_unique<ManagerState>();
    state->active = NewScene(*state, "Untitled", "", SceneStage::Loaded);
    state->loaded.push_back(state->active);
    return state;
}

std::unique_ptr<ManagerState>& StateHolder() {
    static std::unique_ptr<ManagerState> state = Fresh();
    return state;
}

ManagerState& State() {
    return *StateHolder();
}

// "Scenes/Main.v2.unity" gives "Main.v2": only the last extension goes. A leading dot starts a
// name rather than an extension, so ".main" stays ".main".
std::string NameFromPath(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Marks the scene as the one new root objects land in, for the scope's life.
class LoadingScope {
public:
    // Remembers the scene that was set before, so nested scopes unwind in order, also when a
    // builder throws.
    explicit LoadingScope(SceneState& scene)
        : _previous(State().loading) {
        State().loading = &scene;
    }
    ~LoadingScope() { State().loading = _previous; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    SceneState* _previous;
};

} // namespace

void SceneManager::RegisterScene(const std::string& path, Builder builder) {
    if (!builder)
        throw std::logic_error("SceneManager::RegisterScene: the builder for '" + path + "' is empty");
    // emplace leaves an existing entry alone, so a second registration throws and the first
    // builder stays in force.
    if (!State().builders.emplace(path, std::move(builder)).second)
        throw std::logic_error("SceneManager::RegisterScene: '" + path + "' is already registered; register it once");
}

void SceneManager::SetSceneLoader(Loader loader) {
    State().loader = std::move(loader);
}

// Built and activated in one pass of ProcessOperations. LoadSceneAsync differs in its last
// argument, which leaves activation to a later pass.
void SceneManager::LoadScene(const std::string& path, LoadSceneMode mode) {
    State().operations.push_back(
        AsyncOperationHandle(new AsyncOperation(AsyncOperation::Kind::Load, path, mode, true)));
}

AsyncOperationHandle SceneManager::LoadSceneAsync(const std::string& path, LoadSceneMode mode) {
    auto operation = AsyncOperationHandle(new AsyncOperation(AsyncOperation::Kind::Load, path, mode, false));
    State().operations.push_back(operation);
    return operation;
}

AsyncOperationHandle SceneManager::UnloadSceneAsync(const std::string& path) {
    return UnloadSceneAsync(GetSceneByPath(path));
}

AsyncOperationHandle SceneManager::UnloadSceneAsync(const Scene& scene) {
    auto operation = AsyncOperationHandle(
        new AsyncOperation(AsyncOperation::Kind::Unload, scene.path(), LoadSceneMode::Single, false));
    // An invalid handle leaves this null; Unload then reports the failure when the operation is
    // processed, not here.
    operation->_scene = scene._state;
    State().operations.push_back(operation);
    return operation;
}

Signal<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return State().sceneLoaded;
}

Signal<Scene>& SceneManager::sceneUnloaded() {
    return State().sceneUnloaded;
}

Signal<Scene, Scene>& SceneManager::activeSceneChanged() {
    return State().activeSceneChanged;
}

Scene SceneManager::GetActiveScene() {
    return Scene(State().active);
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    auto& state = State();
    // The persistent scene has the Loaded stage too, so it needs its own test.
    if (!scene.isLoaded() || scene._state == state.persistent)
        return false;
    // Already active counts as success, but emits no event.
    if (scene._state == state.active)
        return true;
    Scene previous(state.active);
    state.active = scene._state;
    state.activeSceneChanged.Emit(previous, scene);
    return true;
}

// Searches loaded scenes only. If a path was loaded twice, the earlier one still listed is
// returned; with no match the handle is invalid.
Scene SceneManager::GetSceneByPath(const std::string& path) {
    for (auto& scene : State().loaded)
        if (scene->path == path)
            return Scene(scene);
    return {};
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& scene : State().loaded)
        if (scene->name == name)
            return Scene(scene);
    return {};
}

int SceneManager::sceneCount() {
    return static_cast<int>(State().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& loaded = State().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size()))
        throw std::out_of_range("SceneManager::GetSceneAt: index " + std::to_string(index) +
                                " is outside the loaded scenes; check sceneCount()");
    return Scene(loaded[static_cast<std::size_t>(index)]);
}

// The scene being built or woken comes before the active one, so objects made by a builder or by
// waking callbacks land in their own scene.
SceneState* SceneManager::CreationScene() {
    auto& state = State();
    if (state.loading)
        return state.loading;
    if (!state.active)
        throw std::logic_error("SceneObject::Create: no scene is loaded (the player loop has quit)");
    return state.active.get();
}

// Returns a copy that shares ownership, so callbacks may change the loaded list while a caller
// walks it.
std::vector<StatePtr> SceneManager::LiveScenes() {
    auto& state = State();
    std::vector<StatePtr> scenes = state.loaded;
    if (state.persistent)
        scenes.push_back(state.persistent);
    return scenes;
}

void SceneManager::MoveToPersistent(SceneObject& object) {
    auto& state = State();
    if (object._parent) {
        Runtime::Log::Warning("DontDestroyOnLoad: '" + object.name() + "' is not a root object; it stays where it is");
        return;
    }
    if (!state.persistent)
        state.persistent = NewScene(state, PersistentSceneName, "", SceneStage::Loaded);
    if (object._scene == state.persistent.get())
        return;
    // Detach hands over ownership from the old scene and Place gives it to the persistent one; the
    // object itself stays at its address, so `object` is still good for the refresh below.
    SceneObject::Place(object.Detach(), nullptr, state.persistent.get());
    Detail::Lifecycle::RefreshSubtree(object);
}

// Operations asked for while this runs wait for the next frame's end.
void SceneManager::ProcessOperations() {
    auto& state = State();
    // A copy, because callbacks run below may queue more operations and so move the vector's
    // storage.
    auto operations = state.operations;
    for (auto& operation : operations) {
        if (operation->_kind == AsyncOperation::Kind::Unload) {
            Unload(*operation);
            continue;
        }
        // An async load that was just built stops here and is activated at the earliest in the
        // next pass. One with activation held back stays in the queue, built, and comes by again
        // each pass.
        if (!operation->_built) {
            if (!Build(*operation))
                continue;
            if (!operation->_immediate)
                continue;
        }
        if (operation->_allowActivation)
            Activate(*operation);
    }
    std::erase_if(State().operations, [](const auto& operation) { return operation->isDone(); });
}

// Fills a new scene without listing or waking it. Returns false once the operation has been
// completed as failed, whether the builder threw, the loader gave a failure or nothing knew the
// path.
bool SceneManager::Build(AsyncOperation& operation) {
    auto& state = State();
    auto scene = NewScene(state, NameFromPath(operation._path), operation._path, SceneStage::Building);
    operation._scene = scene;
    bool found = false;
    try {
        // Lives inside the try block, so the scene stops receiving new roots before a failed build
        // is cleaned up below.
        LoadingScope loading(*scene);
        Scene handle(scene);
        // Stays false when there is neither a builder nor a loader. A registered builder wins over
        // the loader and counts as success unless it throws.
        Runtime::Result<bool, ContentStatus> loaded = false;
        if (auto it = state.builders.find(operation._path); it != state.builders.end()) {
            it->second(handle);
            loaded = true;
        } else if (state.loader) {
            loaded = state.loader(operation._path, handle);
        }
        if (!loaded.Ok()) {
            Runtime::Log::Exception(loaded);
            Runtime::Log::Error("SceneManager: scene '" + operation._path + "' failed while being built");
        } else if (!loaded.value()) {
            Runtime::Log::Error("SceneManager: scene '" + operation._path +
                                "' couldn't be loaded: no builder is registered for it and the loader has none");
        }
        found = loaded.ValueOr(false);
    } catch (...) {
        Runtime::Log::Exception(std::current_exception());
        Runtime::Log::Error("SceneManager: scene '" + operation._path + "' failed while being built");
        found = false;
    }
    if (!found) {
        // Marked before the roots are freed, so handles to the failed scene already read as
        // invalid.
        scene->stage = SceneStage::Unloaded;
        scene->roots.clear();
        operation.Complete(true);
        return false;
    }
    scene->stage = SceneStage::Built;
    operation._built = true;
    operation._progress = 0.9f;
    return true;
}

void SceneManager::Activate(AsyncOperation& operation) {
    auto& state = State();
    StatePtr scene = operation._scene;
    if (operation._mode == LoadSceneMode::Single) {
        // Kept for the event below: by then the old scene has left the loaded list and is no
        // longer the active one.
        StatePtr previous = state.active;
        // Walks a copy, since UnloadNow erases from the loaded list. It picks no new active scene,
        // because this one takes over right after.
        for (auto& other : std::vector<StatePtr>(state.loaded))
            UnloadNow(other, false);
        state.loaded.push_back(scene);
        scene->stage = SceneStage::Loaded;
        state.active = scene;
        state.activeSceneChanged.Emit(Scene(previous), Scene(scene));
    } else {
        state.loaded.push_back(scene);
        scene->stage = SceneStage::Loaded;
    }
    {
        LoadingScope loading(*scene);
        // A bare root has nothing to wake; it gets no weak handle either, which would cost it an anchor.
        std::vector<ObjectRef<SceneObject>> roots;
        // Gathered before waking, as callbacks may add, move or destroy roots and upset a walk
        // over the list itself. A root destroyed in the meantime leaves a null reference, which
        // the next loop skips.
        for (auto& root : scene->roots)
            if (root->_components.size() > 1 || !root->_children.empty())
                roots.emplace_back(root.get());
        for (auto& root : roots)
            if (root)
                Detail::Lifecycle::RefreshSubtree(*root);
    }
    // Waking runs callbacks, so the scene may no longer be loaded by now; then no event goes out.
    if (scene->stage == SceneStage::Loaded)
        state.sceneLoaded.Emit(Scene(scene), operation._mode);
    operation.Complete(false);
}

void SceneManager::Unload(AsyncOperation& operation) {
    auto& state = State();
    StatePtr scene = operation._scene;
    // A null scene, one already unloaded and the persistent one all fail this test.
    bool loaded = scene && std::find(state.loaded.begin(), state.loaded.end(), scene) != state.loaded.end();
    if (!loaded) {
        Runtime::Log::Error("SceneManager: can't unload '" + operation._path + "': it is not a loaded scene");
        operation._scene.reset();
        operation.Complete(true);
        return;
    }
    // Keeps at least one scene loaded, so UnloadNow has another to make active. The persistent
    // scene doesn't count.
    if (state.loaded.size() == 1) {
        Runtime::Log::Error("SceneManager: can't unload '" + operation._path +
                            "': it is the last loaded scene; load another scene first");
        operation.Complete(true);
        return;
    }
    UnloadNow(scene, true);
    operation.Complete(false);
}

// `scene` must not refer to an element of state.loaded, since the erase below would destroy it;
// both callers pass a copy.
void SceneManager::UnloadNow(const StatePtr& scene, bool pickActive) {
    auto& state = State();
    // Set first, so that callbacks run during destruction see an invalid scene and CreateObject on
    // it throws.
    scene->stage = SceneStage::Unloaded;
    DestroyRoots(*scene);
    std::erase(state.loaded, scene);
    state.sceneUnloaded.Emit(Scene(scene));
    if (pickActive && state.active == scene && !state.loaded.empty()) {
        // The longest-loaded scene that remains takes over: with A, B and C loaded and A active,
        // unloading A makes B active.
        state.active = state.loaded.front();
        state.activeSceneChanged.Emit(Scene(scene), Scene(state.active));
    }
}

// Objects that callbacks create in the dying scene, or move into it, are freed without callbacks. The roots go front
// first, each leaving the list as it goes, so a root's turn is found without a search; one that callbacks moved
// ahead of the cursor is found by a last pass.
void SceneManager::DestroyRoots(SceneState& scene) {
    auto& roots = scene.roots;
    // Marks the roots present now. Ones added by callbacks stay unmarked, so the loop below ends
    // even if every destruction creates another object.
    for (auto& root : roots)
        root->_dueForUnload = true;
    std::size_t next = 0;
    // The cursor isn't advanced past a returned root: when that root leaves the list, the next one
    // slides into its index. If the cursor is at 2 and a callback puts a due root at 0, the first
    // pass runs to the end, the cursor returns to 0 and the second pass finds it.
    auto nextDue = [&]() -> SceneObject* {
        for (int pass = 0; pass < 2; ++pass, next = 0)
            for (; next < roots.size(); ++next)
                if (SceneObject* root = roots[next].get(); root->_dueForUnload && !root->_destroying)
                    return root;
        return nullptr;
    };
    // A large scene's roots lie all over the heap: the ones a few turns ahead are asked for early, so that freeing
    // one does not wait on memory.
    constexpr std::size_t ahead = 8;
    while (SceneObject* root = nextDue()) {
        // The bound covers both look-aheads. With the cursor at 0 and nine roots, root 8 itself is
        // fetched, and the first component of root 4, which was fetched some turns before if the
        // list was long enough.
        if (next + ahead < roots.size()) {
            __builtin_prefetch(roots[next + ahead].get());
            const SceneObject& soon = *roots[next + ahead / 2];
            if (!soon._components.empty())
                __builtin_prefetch(soon._components.front().get());
        }
        // Cleared before the destruction, so a root that stays in the list is not picked again.
        root->_dueForUnload = false;
        Detail::Lifecycle::DestroyNow(*root);
    }
    roots.clear();
}

// Empties the scenes but keeps them: stages, the loaded list and the active scene don't change.
void SceneManager::DestroyAllObjects() {
    for (auto& scene : LiveScenes())
        DestroyRoots(*scene);
}

void SceneManager::Reset() {
    // Free the old world before building the new one, so that nothing refers across.
    auto& holder = StateHolder();
    // The move leaves the holder null, and the next line fills it before the old scenes are
    // dropped, so code run by their destruction finds a state behind State(). Builders, the
    // loader, event subscribers and queued operations go with the old state.
    auto old = std::move(holder);
    holder = Fresh();
    // Handles that callers still hold must not keep objects alive.
    auto drop = [](const StatePtr& scene) {
        // An operation that was not yet built, or an unload of an invalid handle, has no scene.
        if (!scene)
            return;
        scene->stage = SceneStage::Unloaded;
        scene->roots.clear();
    };
    // Reaches scenes that were built but not activated, which the loaded list lacks. A scene found
    // in both places is dropped twice, and the second time there is nothing left to clear.
    for (auto& operation : old->operations)
        drop(operation->_scene);
    for (auto& scene : old->loaded)
        drop(scene);
    drop(old->persistent);
}

} // namespace Engine
