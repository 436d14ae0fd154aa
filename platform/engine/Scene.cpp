/*
 * Reads a scene's shared state through a copyable handle and creates root objects in it. Handles
 * to one scene share a single SceneState, so a change of its stage shows through them at once,
 * while name and path stay readable after an unload.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/SceneObject.h"

#include <stdexcept>

namespace Engine {

namespace Detail {
SceneState::SceneState(int handle_, std::string name_, std::string path_, SceneStage stage_)
    : handle(handle_)
    , name(std::move(name_))
    , path(std::move(path_))
    , stage(stage_) {}

// Defined here, where SceneObject is complete: the header only forward-declares it, and destroying
// the roots needs the full type.
SceneState::~SceneState() = default;
} // namespace Detail

namespace {
// A static string, so the returned reference outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
} // namespace

bool Scene::IsValid() const {
    // Building and Built count as valid too, so CreateObject works while the scene is being built.
    return _state && _state->stage != Detail::SceneStage::Unloaded;
}

bool Scene::isLoaded() const {
    return _state && _state->stage == Detail::SceneStage::Loaded;
}

const std::string& Scene::name() const {
    return _state ? _state->name : Empty();
}

const std::string& Scene::path() const {
    return _state ? _state->path : Empty();
}

int Scene::handle() const {
    return _state ? _state->handle : 0;
}

std::size_t Scene::rootCount() const {
    return _state ? _state->roots.size() : 0;
}

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> roots;
    if (!_state)
        return roots;
    for (auto& root : _state->roots)
        roots.push_back(root.get());
    return roots;
}

SceneObject* Scene::CreateObject(std::string name) const {
    if (!IsValid())
        throw std::logic_error("Scene::CreateObject: the scene is not loaded; check IsValid() first");
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    // Taken before the move, which leaves `object` empty.
    SceneObject* raw = object.get();
    SceneObject::Place(std::move(object), nullptr, _state.get());
    return raw;
}

} // namespace Engine
