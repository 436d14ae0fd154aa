#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Component;
}

// How the culling configuration names component types: by their short name, without namespaces.
namespace FrustumCulling::Strategy::ComponentTypeNames {

// The name files give the component's type, or else its class name without namespaces or template arguments.
const std::string& ShortName(const Engine::Component& component);
// The short name is `name`, or `name` is one of the engine bases the component derives from ("Renderer",
// "Collider2D", "Component").
bool IsOfType(const Engine::Component& component, std::string_view name);

} // namespace FrustumCulling::Strategy::ComponentTypeNames
