// Object::Instantiate: clones of scene objects and templates.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

#include <stdexcept>
#include <tuple>
#include <typeinfo>

namespace Engine {
namespace {

const std::string CloneSuffix = "(Clone)";

// A placement held by value, so it stays fixed while the transform it was read from is being
// changed.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

Pose WorldPose(const Transform& transform) {
    return {transform.position(), transform.rotation(), transform.lossyScale()};
}

// Puts the clone where the original is in the world, under whatever parent it has now.
void KeepWorld(Transform& clone, const Pose& world) {
    clone.SetPosition(world.position);
    clone.SetRotation(world.rotation);
    // The local scale is the world scale divided by the parent's, axis by axis: 6 under a parent
    // scaled by 2 gives 3. An axis where the parent's scale is 0 can't be divided, so it takes the
    // world value as it is.
    Vector3 parentScale = clone.parent() ? clone.parent()->lossyScale() : Vector3::one();
    auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
    clone.SetLocalScale({divide(world.scale.x, parentScale.x), divide(world.scale.y, parentScale.y),
                         divide(world.scale.z, parentScale.z)});
}

// Copies a tree asleep (its root held inactive) and then its components' fields, with references into the tree
// pointing at the clones.
class Cloner {
public:
    // Good for one clone per Cloner: the lists and the two counters are never reset. The root
    // comes back inactive and without a parent, for the caller to place and wake.
    SceneObject* Clone(const SceneObject& original) {
        Plan(original);
        // Each object adds two entries, itself and its transform: 3 objects with 4 components need
        // 10.
        _clones.reserve(2 * _counts.size() + _components.size());
        SceneObject* root = CopyTree(original, nullptr);
        // Only now is the map complete. A field may refer to an object cloned later than the
        // component holding it, and copying during the walk would leave that reference on the
        // original.
        for (auto& [from, to, type] : _components)
            type->copy(*from, *to, _clones);
        return root;
    }

private:
    // Every component to copy with its type, depth first, before anything is made: an unregistered one throws
    // with no half-made tree left behind.
    void Plan(const SceneObject& object) {
        std::size_t count = 0;
        for (const Component* component : object.GetComponents<Component>()) {
            // The Transform comes with the created object, and CopyTree copies its placement.
            if (dynamic_cast<const Transform*>(component))
                continue;
            const auto* type = ComponentRegistry::Find(typeid(*component));
            if (!type)
                throw std::logic_error("Instantiate: the component " + Detail::TypeName(typeid(*component)) +
                                       " on '" + object.name() +
                                       "' is not registered; register it with ComponentRegistry::Register to "
                                       "clone it");
            // The null is the place of the copy, which CopyTree fills in.
            _components.emplace_back(component, nullptr, type);
            ++count;
        }
        // Pushed before the children are visited, so the counts stand in the order CopyTree reads
        // them: a root with two components whose children have none and three gives 2, 0, 3.
        _counts.push_back(count);
        for (int i = 0; i < object.transform().childCount(); ++i)
            Plan(object.transform().GetChild(i)->sceneObject());
    }

    // Walks the tree in the order Plan did, taking each object's planned components.
    SceneObject* CopyTree(const SceneObject& from, SceneObject* parent) {
        SceneObject* to = SceneObject::Create(parent ? from.name() : from.name() + CloneSuffix, parent);
        // The root goes inactive before a component is added, so that no Awake runs on fields not
        // yet copied. Children can take their own flag at once, since the inactive root keeps them
        // inactive in the hierarchy.
        to->SetActive(parent ? from.activeSelf() : false);
        to->SetTag(from.tag());
        to->SetLayer(from.layer());
        const Transform& source = from.transform();
        Transform& target = to->transform();
        target.SetLocalPosition(source.localPosition());
        target.SetLocalRotation(source.localRotation());
        target.SetLocalScale(source.localScale());
        _clones[&from] = to;
        _clones[&source] = &target;
        const std::size_t count = _counts[_nextObject++];
        for (std::size_t i = 0; i < count; ++i) {
            // With counts 2, 0, 3 the root takes entries 0 and 1, its first child none and the
            // second child 2 to 4. The binding is a reference, so setting copy fills the list that
            // Clone goes through afterwards.
            auto& [component, copy, type] = _components[_nextComponent++];
            copy = type->add(*to);
            copy->SetEnabled(component->enabled());
            _clones[component] = copy;
        }
        for (int i = 0; i < source.childCount(); ++i)
            CopyTree(source.GetChild(i)->sceneObject(), to);
        return to;
    }

    CloneMap _clones;
    std::vector<std::tuple<const Component*, Component*, const ComponentRegistry::Type*>> _components;
    std::vector<std::size_t> _counts; // components planned per object, depth first
    std::size_t _nextObject = 0;
    std::size_t _nextComponent = 0;
};

const SceneObject& Checked(const SceneObject* original) {
    if (!original)
        throw std::invalid_argument("Instantiate: the original object is null (or was destroyed)");
    return *original;
}

const Template& Checked(const Template* original) {
    if (!original)
        throw std::invalid_argument("Instantiate: the template is null; check what Resources::Load returned");
    return *original;
}

// The clone's root, built asleep at its local placement, or nullptr after logging why.
SceneObject* BuildTemplate(const Template& original, Transform* parent) {
    Detail::SceneBuilder builder(original.file());
    Runtime::Status<ContentStatus> built =
        builder.Build(original.document(), parent ? &parent->sceneObject() : nullptr);
    if (!built.Ok()) {
        Runtime::Log::Error("Instantiate: " + built.message());
        return nullptr;
    }
    // Still held inactive by the builder: Wake gives it its authored flag once placed.
    SceneObject* root = builder.roots().front().Get();
    root->SetName(root->name() + CloneSuffix);
    return root;
}

// Waking can run Awake and OnEnable, which may destroy the root, so the result is read back
// through the ObjectRef and not from the raw pointer.
SceneObject* Wake(SceneObject* root, bool active) {
    ObjectRef<SceneObject> alive(root);
    root->SetActive(active);
    return alive.Get();
}

// Reads the flag of the document's first object; without one it counts as active. Called only
// after BuildTemplate has succeeded on the same document.
bool AuthoredActive(const Template& original) {
    return original.document()["objects"][0].value("active", true);
}

} // namespace

SceneObject* Object::Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    const SceneObject& source = Checked(original);
    SceneObject* clone = Cloner().Clone(source);
    if (parent)
        clone->transform().SetParent(parent, false);
    // Without a parent the copied local placement would be wrong for an original that has one: at
    // local x 1 under a plain parent at x 10, the clone belongs at 11. With a parent and no
    // worldPositionStays, the local placement is kept relative to the new parent.
    if (!parent || worldPositionStays)
        KeepWorld(clone->transform(), WorldPose(source.transform()));
    // The clone takes the original's own flag, so a clone of an inactive object stays asleep.
    return Wake(clone, source.activeSelf());
}

SceneObject* Object::Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
    const SceneObject& source = Checked(original);
    SceneObject* clone = Cloner().Clone(source);
    if (parent)
        clone->transform().SetParent(parent, false);
    // Set after parenting: SetParent is told not to keep the world placement, so a position given
    // earlier would move with the parent. The scale stays the original's local one.
    clone->transform().SetPosition(position);
    clone->transform().SetRotation(rotation);
    return Wake(clone, source.activeSelf());
}

SceneObject* Object::Instantiate(const Template* original, Transform* parent, bool worldPositionStays) {
    const Template& source = Checked(original);
    SceneObject* clone = BuildTemplate(source, parent);
    if (!clone)
        return nullptr;
    // The authored placement is taken here as world values: authored x 1 under a plain parent at x
    // 10 ends at world 1, and at 11 without the flag. With no parent the two are the same, so
    // nothing is done.
    if (parent && worldPositionStays) {
        const Transform& placed = clone->transform();
        KeepWorld(clone->transform(), {placed.localPosition(), placed.localRotation(), placed.localScale()});
    }
    return Wake(clone, AuthoredActive(source));
}

SceneObject* Object::Instantiate(const Template* original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
    const Template& source = Checked(original);
    SceneObject* clone = BuildTemplate(source, parent);
    if (!clone)
        return nullptr;
    // The root was built under its parent already, so these can be set directly; the authored
    // local scale is left alone.
    clone->transform().SetPosition(position);
    clone->transform().SetRotation(rotation);
    return Wake(clone, AuthoredActive(source));
}

} // namespace Engine
