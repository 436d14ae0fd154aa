#pragma once

// The definition of ComponentRegistry::Register and the field readers, writers and copiers it instantiates for
// each type. Only the units that register types include it (each library's Registration.cpp, tests registering
// their own), so the JSON library stays out of the many units that include a component's header.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Record.h"

#include <concepts>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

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
         &Detail::CopyFields<T>, &Detail::WriteFields<T>},
        typeid(T));
}

} // namespace Engine
