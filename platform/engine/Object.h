#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

namespace Detail {
class Lifecycle;
}
class SceneManager;
class SceneObject;
class Template;
class Transform;
struct Vector3;
struct Quaternion;

// Base of scene objects and components: a name, an instance id unique for the whole run, and the anchor that
// weak handles (ObjectRef) watch. An object is owned by its scene, parent or object (see SceneObject).
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Positive, unique and never reused while the process runs (also across PlayerLoop resets).
    int GetInstanceID() const { return _instanceId; }
    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // Destroys a scene object (with its children and components) or a component at the end of the frame, or
    // `delay` scaled seconds later. Until then it stays fully usable. Null is ignored; a Transform throws.
    // Teardown of an object: OnDisable for its components and then its descendants' (depth first), then
    // OnDestroy in the same order, parent before children; their routines stop; then every handle goes null.
    static void Destroy(Object* object, double delay = 0.0);
    // Destroys at once: OnDisable, OnDestroy and freeing happen before the call returns.
    static void DestroyImmediate(Object* object);
    // Moves a root object (or the object of a component) to the persistent scene "DontDestroyOnLoad", which
    // single-mode loads keep. A child object is left where it is, with a warning.
    static void DontDestroyOnLoad(Object* object);

    // Components of type T (a component class or an interface) on objects of the loaded scenes and the
    // persistent scene, roots in order, depth first. Components on inactive objects only with includeInactive.
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Object* object : LoadedComponents(includeInactive))
            if (auto* match = dynamic_cast<T*>(object))
                found.push_back(match);
        return found;
    }
    template <class T> static T* FindObjectOfType(bool includeInactive = false) {
        for (Object* object : LoadedComponents(includeInactive))
            if (auto* match = dynamic_cast<T*>(object))
                return match;
        return nullptr;
    }

    // Clones an object tree (see Instantiate.cpp): the copy is named "<name>(Clone)", placed as the last child of
    // `parent` or else a root of the scene being loaded or the active scene, and wakes once complete.
    // Without a parent, or with worldPositionStays, the clone keeps the original's world placement; otherwise its
    // local one. A template that fails to build logs the error and gives nullptr; a null original throws.
    static SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr,
                                    bool worldPositionStays = false);
    static SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent = nullptr);
    static SceneObject* Instantiate(const Template* original, Transform* parent = nullptr,
                                    bool worldPositionStays = false);
    static SceneObject* Instantiate(const Template* original, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent = nullptr);

protected:
    explicit Object(std::string name = {});

private:
    template <class> friend class ObjectRef;
    friend class Detail::Lifecycle;
    friend class SceneManager; // unloads skip roots already being destroyed
    friend class Resources;    // counts the weak handles on cached assets

    // Cleared when the object is freed; weak handles share it. Made for the first handle: most objects never get
    // one, and an object without it is smaller and quicker to make and free.
    struct Anchor {
        Object* object;
    };
    const std::shared_ptr<Anchor>& anchor() const {
        if (!_anchor)
            _anchor = std::make_shared<Anchor>(Anchor{const_cast<Object*>(this)});
        return _anchor;
    }

    static std::vector<Object*> LoadedComponents(bool includeInactive);

    mutable std::shared_ptr<Anchor> _anchor;
    std::string _name;
    int _instanceId;
    // Set once its teardown began: callbacks and a second destroy no longer apply.
    bool _destroying = false;
};

} // namespace Engine
