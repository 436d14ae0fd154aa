#pragma once

#include "platform/runtime/JsonFwd.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;
class Object;
class SceneObject;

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
    // differently throws. Defined in ComponentRegistration.h, which only the registering units include: it
    // brings the field readers and writers of every registered type.
    template <class T> static void Register(std::string name);
    static const Type* Find(std::string_view name);
    static const Type* Find(std::type_index type);
    // The same for `typeid(x)`, the usual argument: first by the type's own record, without hashing its name.
    static const Type* Find(const std::type_info& type);
    // Every registered type, by name.
    static std::vector<const Type*> All();

private:
    static void Add(Type type, const std::type_info& info);
};

} // namespace Engine
