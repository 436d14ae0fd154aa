#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

namespace Detail {
enum class SceneStage { Building, Built, Loaded, Unloaded };

// What a Scene handle points at. Owned by the scene manager while loaded or loading.
struct SceneState : std::enable_shared_from_this<SceneState> {
    SceneState(int handle, std::string name, std::string path, SceneStage stage);
    ~SceneState();
    int handle;
    std::string name;
    std::string path;
    SceneStage stage;
    // A deque: an unload destroys the roots front first, and each leaves the list as it goes.
    std::deque<std::unique_ptr<SceneObject>> roots;
};
} // namespace Detail

// Handle to a scene. Copyable; it stays readable after the scene is unloaded, but IsValid() then turns false.
// A default handle is invalid (no scene): a failed load reports one.
class Scene {
public:
    Scene() = default;

    // True from the moment the scene is built until it is unloaded.
    bool IsValid() const;
    // True once the scene finished loading (objects awake), until it is unloaded.
    bool isLoaded() const;
    // The path's last part without extension: "Scenes/Loading/Loading" is named "Loading".
    const std::string& name() const;
    const std::string& path() const;
    // Unique per scene load; 0 for the invalid handle.
    int handle() const;

    std::size_t rootCount() const;
    std::vector<SceneObject*> GetRootGameObjects() const;
    // A new root object of this scene. Throws on an invalid scene.
    SceneObject* CreateObject(std::string name) const;

    friend bool operator==(const Scene& a, const Scene& b) { return a._state == b._state; }

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class AsyncOperation;
    explicit Scene(std::shared_ptr<Detail::SceneState> state)
        : _state(std::move(state)) {}

    std::shared_ptr<Detail::SceneState> _state;
};

} // namespace Engine
