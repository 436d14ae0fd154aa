#include "platform/engine/ComponentRegistry.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

struct Registry {
    std::map<std::type_index, std::unique_ptr<ComponentRegistry::Type>> byType;
    std::map<std::string, const ComponentRegistry::Type*, std::less<>> byName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void ComponentRegistry::Add(Type type) {
    auto& registry = TheRegistry();
    auto sameType = registry.byType.find(type.type);
    auto sameName = registry.byName.find(type.name);
    if (sameType != registry.byType.end() && sameName != registry.byName.end() &&
        sameName->second == sameType->second.get())
        return;
    if (sameType != registry.byType.end())
        throw std::logic_error("ComponentRegistry: this component type is already registered as '" +
                               sameType->second->name + "'; register it once, under one name");
    if (sameName != registry.byName.end())
        throw std::logic_error("ComponentRegistry: the name '" + type.name +
                               "' is taken by another component type; pick another name");
    auto owned = std::make_unique<Type>(std::move(type));
    registry.byName.emplace(owned->name, owned.get());
    registry.byType.emplace(owned->type, std::move(owned));
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) {
    auto& registry = TheRegistry();
    auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}

std::vector<const ComponentRegistry::Type*> ComponentRegistry::All() {
    std::vector<const Type*> all;
    for (const auto& [name, type] : TheRegistry().byName)
        all.push_back(type);
    return all;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::type_index type) {
    auto& registry = TheRegistry();
    auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second.get();
}

} // namespace Engine
