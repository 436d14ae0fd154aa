/*
 * Builds and changes the tree of scene objects, where parents and scenes own objects through
 * unique_ptr lists and raw pointers lead back up. Place puts an object into the tree and Detach
 * takes it out, and between them they keep the parent link and the owning list in step. Attach
 * adds components and hands them to Lifecycle, while the constructor puts in the Transform itself.
 * Find walks the live scenes and passes over inactive objects.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace Detail {
namespace {
SceneObject*& Constructing() {
    static thread_local SceneObject* owner = nullptr;
    return owner;
}
} // namespace

ComponentConstruction::ComponentConstruction(SceneObject& owner)
    : _previous(Constructing()) {
    Constructing() = &owner;
}

// Puts back what the guard found, also when a component constructor throws, so constructions can
// nest.
ComponentConstruction::~ComponentConstruction() {
    Constructing() = _previous;
}

// Emptying the slot on reading makes one guard serve one component; a second Take under the same
// guard gives null.
SceneObject* ComponentConstruction::Take() {
    return std::exchange(Constructing(), nullptr);
}
} // namespace Detail

namespace {
std::uint64_t g_componentChanges = 0;
} // namespace

std::uint64_t SceneObject::componentChanges() {
    return g_componentChanges;
}

SceneObject::SceneObject(std::string name)
    : Object(std::move(name)) {
    Detail::ComponentConstruction construction(*this);
    // Has to be the first entry, as transform() casts the front component without a check.
    _components.push_back(std::unique_ptr<Component>(new Transform()));
}

SceneObject::~SceneObject() {
    // Children first, then components last to first, the Transform last of all.
    _children.clear();
    // Popping one at a time fixes the order, which vector::clear leaves unspecified, so earlier
    // components still exist while a later one is destroyed.
    while (!_components.empty())
        _components.pop_back();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    Detail::SceneState* scene = parent ? parent->_scene : SceneManager::CreationScene();
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    Place(std::move(object), parent, scene);
    return raw;
}

namespace {

// The active object at `path` below `object`, which is the path's first part.
SceneObject* ResolveActive(SceneObject& object, std::string_view rest) {
    if (rest.empty())
        return &object;
    Transform* found = object.transform().Find(rest);
    // The check covers the objects in between too: an inactive one on the path hides the object at
    // its end.
    return found && found->sceneObject().activeInHierarchy() ? &found->sceneObject() : nullptr;
}

SceneObject* FindBelow(SceneObject& object, std::string_view first, std::string_view rest) {
    if (!object.activeSelf())
        return nullptr;
    // A matching name whose path fails does not end the search: for "a/b", an "a" without an
    // active "b" is passed over and its descendants are tried next.
    if (object.name() == first)
        if (auto* found = ResolveActive(object, rest))
            return found;
    for (int i = 0; i < object.transform().childCount(); ++i)
        if (auto* found = FindBelow(object.transform().GetChild(i)->sceneObject(), first, rest))
            return found;
    return nullptr;
}

} // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rooted)
        nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    // For "/a/b/c", rooted is true, first is "a" and rest is "b/c"; without a further slash, rest
    // is empty and first is the whole name.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (auto& scene : SceneManager::LiveScenes()) {
        for (auto& root : scene->roots) {
            if (rooted) {
                if (root->activeSelf() && root->name() == first)
                    if (auto* found = ResolveActive(*root, rest))
                        return found;
            } else if (auto* found = FindBelow(*root, first, rest)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->_parent)
        if (!object->_activeSelf)
            return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    Detail::Lifecycle::RefreshSubtree(*this);
}

Scene SceneObject::scene() const {
    return _scene ? Scene(_scene->shared_from_this()) : Scene();
}

Transform& SceneObject::transform() const {
    return static_cast<Transform&>(*_components.front());
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Register can run callbacks that destroy the component, so the result comes from this
    // reference and not from raw. The list and the count are updated before that call, so
    // callbacks already see the new component.
    ObjectRef<Component> alive(raw);
    _components.push_back(std::move(component));
    ++g_componentChanges;
    Detail::Lifecycle::Register(*raw);
    return alive.Get();
}

std::unique_ptr<Component> SceneObject::RemoveComponent(Component& component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it == _components.end())
        return nullptr;
    auto owned = std::move(*it);
    _components.erase(it);
    ++g_componentChanges;
    return owned;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto owned = WithSiblings([&](auto& siblings) {
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& owned) { return owned.get() == this; });
        if (it == siblings.end())
            throw std::logic_error("SceneObject: '" + name() + "' is missing from its parent");
        auto detached = std::move(*it);
        siblings.erase(it);
        return detached;
    });
    if (_parent)
        transform().Touch();
    // _scene keeps its value, which lets Place skip the subtree walk when the object lands in the
    // same scene.
    _parent = nullptr;
    return owned;
}

// With a parent, scene has to be the parent's own; without one it must not be null, since its
// roots take the object.
void SceneObject::Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Detail::SceneState* scene) {
    SceneObject& placed = *object;
    if (parent)
        placed.transform().Touch();
    placed._parent = parent;
    placed._dueForUnload = false;
    // Objects of a subtree share one scene, so comparing the top one is enough.
    if (placed._scene != scene)
        placed.SetSceneRecursive(scene);
    if (parent)
        parent->_children.push_back(std::move(object));
    else
        scene->roots.push_back(std::move(object));
}

void SceneObject::SetSceneRecursive(Detail::SceneState* scene) {
    _scene = scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

bool SceneObject::IsLive() const {
    return _scene && _scene->stage == Detail::SceneStage::Loaded;
}

} // namespace Engine
