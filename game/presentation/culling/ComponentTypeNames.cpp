/*
 * Turns a component into the short type name the configuration uses and checks components against
 * such names. ShortName takes the registered name, or else the runtime type's name, strips it and
 * caches it per type. IsOfType compares that name first and then falls back to a small table of
 * engine bases.
 */
#include "game/presentation/culling/ComponentTypeNames.h"

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/TypeName.h"

#include <typeindex>
#include <unordered_map>

namespace FrustumCulling::Strategy::ComponentTypeNames {

namespace {

std::string WithoutNamespaces(std::string name) {
    // Template arguments go first, because they may hold colons of their own: A::B<C::D> becomes
    // A::B and then B, whereas cutting at the last colons first would leave D>.
    if (const auto angle = name.find('<'); angle != std::string::npos)
        name.erase(angle);
    if (const auto colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

// Pairs a base name usable in the configuration with the test for whether a component derives from
// it.
struct EngineBase {
    std::string_view name;
    bool (*matches)(const Engine::Component&);
};

// C++ keeps no list of a class's bases, so the bases a configuration may name are listed here.
constexpr EngineBase EngineBases[] = {
    {"Renderer",
     [](const Engine::Component& c) { return dynamic_cast<const Engine::Render::Renderer*>(&c) != nullptr; }},
    {"Collider2D",
     [](const Engine::Component& c) { return dynamic_cast<const Engine::Physics2D::Collider2D*>(&c) != nullptr; }},
    {"Component", [](const Engine::Component&) { return true; }},
};

} // namespace

const std::string& ShortName(const Engine::Component& component) {
    // Asked for every component of every object added, so each type's name is worked out once.
    static std::unordered_map<std::type_index, std::string> names;
    // Applied to the reference, typeid yields the dynamic type, so a derived component gets its
    // own entry rather than the one for Component.
    const std::type_index type(typeid(component));
    auto found = names.find(type);
    if (found == names.end()) {
        const Engine::ComponentRegistry::Type* registered = Engine::ComponentRegistry::Find(type);
        found =
            names.emplace(type, WithoutNamespaces(registered ? registered->name : Runtime::TypeName(typeid(component))))
                .first;
    }
    // References to the map's elements survive rehashing, so a returned name stays valid while
    // further types are added.
    return found->second;
}

bool IsOfType(const Engine::Component& component, std::string_view name) {
    if (ShortName(component) == name)
        return true;
    for (const EngineBase& base : EngineBases)
        if (base.name == name)
            return base.matches(component);
    return false;
}

} // namespace FrustumCulling::Strategy::ComponentTypeNames
