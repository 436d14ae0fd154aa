#pragma once

#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Record.h"

#include <concepts>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

// Originals to their clones (objects, transforms and components), for remapping references in a copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// Component types that files name and Instantiate copies. A component takes part through the fields it lists
// with HALVO_FIELDS (or HALVO_FIELDS_DERIVED): files set them, clones copy them; other state keeps the
// constructor's values. References to objects are ObjectRef<T> fields (see ObjectRefJson.h); a clone's
// references into the cloned tree point at the clones, others stay.
//
// Registration is explicit: each library has one function registering its components (and asset types),
// called at start-up before any scene loads. Static self-registration in each component's .cpp would depend
// on static-initialisation order and vanish when the linker drops unreferenced objects of a static library.
class ComponentRegistry {
public:
    struct Type {
        std::string name;
        std::type_index type;
        // Adds a default-constructed component.
        Component* (*add)(SceneObject& owner);
        // Overwrites the serialised fields from a JSON object; false with the reason.
        bool (*read)(const Runtime::Json& fields, Component& component, std::string& error);
        // Copies the serialised fields, remapping references through the map.
        void (*copy)(const Component& from, Component& to, const CloneMap& clones);
        // The serialised fields as a JSON object, in the form read takes (references: see ObjectRefJson.h).
        void (*write)(const Component& component, Runtime::Json& fields);
    };

    // Registering a type again under the same name does nothing; a name or type already registered
    // differently throws.
    template <class T> static void Register(std::string name);
    static const Type* Find(std::string_view name);
    static const Type* Find(std::type_index type);
    // Every registered type, by name.
    static std::vector<const Type*> All();

private:
    static void Add(Type type);
};

namespace Detail {

template <class T> void Remap(ObjectRef<T>& reference, const CloneMap& clones);
template <class T> void Remap(std::vector<T>& values, const CloneMap& clones);
template <class T> void Remap(T& value, const CloneMap& clones);

template <class T> void Remap(ObjectRef<T>& reference, const CloneMap& clones) {
    T* target = reference.Get();
    if (!target)
        return;
    const Object* base = nullptr;
    if constexpr (std::derived_from<T, Object>)
        base = target;
    else
        base = dynamic_cast<const Object*>(target);
    if (auto found = clones.find(base); found != clones.end())
        reference = ObjectRef<T>(dynamic_cast<T*>(found->second));
}

template <class T> void Remap(std::vector<T>& values, const CloneMap& clones) {
    for (auto& value : values)
        Remap(value, clones);
}

template <class T> void Remap(T& value, const CloneMap& clones) {
    if constexpr (Runtime::IsRecord<T>)
        Runtime::ForEachField(value, [&](std::string_view, auto& member) { Remap(member, clones); });
}

// Copies one field; a field type that can't be assigned (a UI event) gives its own CopyFieldValue.
template <class T> void CopyFieldValue(T& to, const T& from) {
    to = from;
}

template <class T> bool ReadFields(const Runtime::Json& fields, Component& component, std::string& error) {
    if constexpr (Runtime::IsRecord<T>)
        return Runtime::ReadValue(fields, static_cast<T&>(component), error);
    else
        return true;
}

template <class T> void WriteFields(const Component& component, Runtime::Json& fields) {
    if constexpr (Runtime::IsRecord<T>)
        Runtime::WriteValue(fields, static_cast<const T&>(component));
    else
        fields = Runtime::Json::object();
}

template <class T> void CopyFields(const Component& from, Component& to, const CloneMap& clones) {
    if constexpr (Runtime::IsRecord<T>) {
        const auto& source = static_cast<const T&>(from);
        auto& target = static_cast<T&>(to);
        std::apply(
            [&](const auto&... field) {
                ((CopyFieldValue(target.*(field.member), source.*(field.member)),
                  Remap(target.*(field.member), clones)),
                 ...);
            },
            T::HalvoFields());
    }
}

} // namespace Detail

template <class T> void ComponentRegistry::Register(std::string name) {
    static_assert(std::derived_from<T, Component> && !std::same_as<T, Transform>,
                  "ComponentRegistry::Register: T must be a component (the Transform is built in)");
    static_assert(std::default_initializable<T>,
                  "ComponentRegistry::Register: give the component a default constructor");
    Add({std::move(name), std::type_index(typeid(T)),
         [](SceneObject& owner) -> Component* { return owner.AddComponent<T>(); }, &Detail::ReadFields<T>,
         &Detail::CopyFields<T>, &Detail::WriteFields<T>});
}

} // namespace Engine
