/*
 * Turns a checked scene document into objects in two passes, so that nothing wakes half-built.
 * Create walks the tree, holds the roots inactive, notes ids in _locals and queues component
 * fields in _pending; ReadFields then fills the queue with all ids known. Wake is the caller's
 * separate last step. The builder expects a document that passed SceneFile::Check, which must
 * outlive Build, and serves one build.
 */
#include "platform/engine/SceneBuilder.h"

#include "platform/engine/Transform.h"

namespace Engine::Detail {
namespace {

// A checked vector of two or three numbers.
Vector3 ReadVector(const Runtime::Json& in, float z) {
    // [1, 2] becomes (1, 2, z) with the caller's z; [1, 2, 5] keeps its own 5.
    return {in[0].get<float>(), in[1].get<float>(), in.size() > 2 ? in[2].get<float>() : z};
}

// A key that is absent leaves that part of the transform as the new object has it.
void ReadTransform(const Runtime::Json& in, Transform& transform) {
    if (auto position = in.find("localPosition"); position != in.end())
        transform.SetLocalPosition(ReadVector(*position, 0.0f));
    if (auto rotation = in.find("localRotation"); rotation != in.end())
        transform.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, rotation->get<float>()));
    if (auto scale = in.find("localScale"); scale != in.end())
        transform.SetLocalScale(ReadVector(*scale, 1.0f));
}

void Remember(LocalObjects& locals, const Runtime::Json& owner, Object& object) {
    if (auto id = owner.find("id"); id != owner.end())
        locals[id->get<std::int64_t>()] = &object;
}

} // namespace

SceneBuilder::SceneBuilder(std::string file)
    : _file(std::move(file)) {}

Runtime::Status<ContentStatus> SceneBuilder::Build(const Runtime::Json& document, SceneObject* parent) {
    try {
        const auto& objects = document["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i)
            Create(objects[i], parent, "objects[" + std::to_string(i) + "]", true);
        // Runs after the loop, since a field may refer to an object that comes later in the file.
        Runtime::Status<ContentStatus> result = ReadFields();
        if (!result.Ok())
            Discard();
        return result;
    } catch (...) {
        Discard();
        throw;
    }
}

void SceneBuilder::Create(const Runtime::Json& element, SceneObject* parent, const std::string& path, bool root) {
    SceneObject* object = SceneObject::Create(element["name"].get<std::string>(), parent);
    bool active = element.value("active", true);
    if (root) {
        // Recorded before the rest is read, so that Discard finds the root if a later step throws.
        _roots.emplace_back(object);
        _active.push_back(active);
        // Comes before the components are added and the children created, so they join an inactive
        // tree. The authored flag waits in _active at the same index as the root.
        object->SetActive(false);
    } else {
        // A child can take its own flag right away: the inactive root above it keeps it asleep.
        object->SetActive(active);
    }
    object->SetTag(element.value("tag", object->tag()));
    object->SetLayer(element.value("layer", 0));
    if (auto transform = element.find("transform"); transform != element.end())
        ReadTransform(*transform, object->transform());
    Remember(_locals, element, *object);

    if (auto components = element.find("components"); components != element.end()) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            const auto& entry = (*components)[i];
            // Not null for a checked document, as Check looks up the same name.
            const auto* type = ComponentRegistry::Find(entry["type"].get<std::string>());
            Component* component = type->add(*object);
            component->SetEnabled(entry.value("enabled", true));
            Remember(_locals, entry, *component);
            // Keeps a pointer into the document, not a copy of the fields.
            if (auto fields = entry.find("fields"); fields != entry.end())
                _pending.push_back({component, type, &*fields, path + ".components[" + std::to_string(i) + "]"});
        }
    }
    if (auto children = element.find("children"); children != element.end())
        for (std::size_t i = 0; i < children->size(); ++i)
            Create((*children)[i], object, path + ".children[" + std::to_string(i) + "]", false);
}

Runtime::Status<ContentStatus> SceneBuilder::ReadFields() {
    ReferenceScope scope(&_locals);
    for (auto& pending : _pending) {
        std::string error;
        if (!pending.type->read(*pending.fields, *pending.component, error)) {
            // The scope tells an unresolved reference from a value of the wrong type; both stop at
            // the first failure, and Build then discards the tree.
            auto status = scope.failed() ? ContentStatus::BadReference : ContentStatus::TypeMismatch;
            return {status, _file + ": " + pending.path + ".fields." + error};
        }
    }
    return {};
}

void SceneBuilder::Wake() {
    for (std::size_t i = 0; i < _roots.size(); ++i)
        if (auto* root = _roots[i].Get())
            root->SetActive(_active[i]);
}

void SceneBuilder::Discard() {
    for (auto& root : _roots)
        Object::DestroyImmediate(root.Get());
    _roots.clear();
    _active.clear();
}

} // namespace Engine::Detail
