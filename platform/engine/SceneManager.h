#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/ContentStatus.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Signal.h"
#include "platform/runtime/Result.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
namespace Detail {
class Lifecycle;
}

// Loads scenes by path from registered C++ builders or from the pluggable loader, and keeps the list of
// loaded scenes. The process starts with one empty scene "Untitled" (path ""), which a single load replaces.
//
// All loads and unloads happen at the end of a frame (see AsyncOperation); requests made outside a frame
// happen at the end of the next Tick. Activating a load:
//  - Single: every loaded scene is unloaded (its objects destroyed, sceneUnloaded for each), except the
//    persistent "DontDestroyOnLoad" scene; the new scene becomes active (activeSceneChanged);
//  - then the scene's objects wake (Awake, OnEnable; objects created meanwhile land in this scene);
//  - then sceneLoaded(scene, mode), then the operation completes. Start runs next frame.
// An unknown path logs an error; its operation completes with failed() and an invalid scene.
class SceneManager {
public:
    // Builds the scene's objects into the given scene (Scene::CreateObject, SceneObject::Create).
    using Builder = std::function<void(Scene&)>;
    // Builds the scene at `path`; returns false when it has no such scene, a failure when its file is bad (logged
    // as a failed build; nothing of the scene is kept).
    using Loader = std::function<Runtime::Result<bool, ContentStatus>(const std::string& path, Scene&)>;

    // Throws when the path is already registered or the builder is empty.
    static void RegisterScene(const std::string& path, Builder builder);
    // Asked for paths that have no registered builder.
    static void SetSceneLoader(Loader loader);

    // Loads at the end of this frame (or the next Tick), in place for the next frame's Update.
    static void LoadScene(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationHandle LoadSceneAsync(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single);
    // Unknown or unloaded scenes, and the last loaded scene, can't be unloaded: an error is logged and the
    // operation fails.
    static AsyncOperationHandle UnloadSceneAsync(const std::string& path);
    static AsyncOperationHandle UnloadSceneAsync(const Scene& scene);

    static Signal<Scene, LoadSceneMode>& sceneLoaded();
    static Signal<Scene>& sceneUnloaded();
    // (previous active scene, new active scene)
    static Signal<Scene, Scene>& activeSceneChanged();

    static Scene GetActiveScene();
    // False (nothing changes) for a scene that is not loaded or is the persistent one.
    static bool SetActiveScene(const Scene& scene);
    // Loaded scenes only; an invalid handle when none matches.
    static Scene GetSceneByPath(const std::string& path);
    static Scene GetSceneByName(const std::string& name);
    // Loaded scenes, in load order, without the persistent one.
    static int sceneCount();
    static Scene GetSceneAt(int index); // throws std::out_of_range

private:
    friend class Object;
    friend class SceneObject;
    friend class PlayerLoop;
    friend class Detail::Lifecycle;

    // Where a new root object goes: the scene being loaded, else the active scene.
    static Detail::SceneState* CreationScene();
    // Loaded scenes, then the persistent one.
    static std::vector<std::shared_ptr<Detail::SceneState>> LiveScenes();
    static void MoveToPersistent(SceneObject& object);
    static void ProcessOperations();
    static void DestroyAllObjects();
    static void Reset();

    static bool Build(AsyncOperation& operation);
    static void Activate(AsyncOperation& operation);
    static void Unload(AsyncOperation& operation);
    static void UnloadNow(const std::shared_ptr<Detail::SceneState>& scene, bool pickActive);
    static void DestroyRoots(Detail::SceneState& scene);
};

} // namespace Engine
