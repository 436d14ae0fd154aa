/*
 * Keeps one table of component types, filled by Add and read by the Find overloads and All. byType
 * owns the records, while byName and byInfo hold plain pointers to the same heap objects. Nothing
 * is removed, so a returned pointer stays valid as long as the registry lives. Nothing here locks,
 * so registering must not overlap with lookups on another thread.
 */
#include "platform/engine/ComponentRegistry.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace Engine {
namespace {

// Hashed: every component a scene or template builds looks its type up here, and an ordered map of type_index
// compares mangled names at each step.
struct NameHash {
    using is_transparent = void;
    // Together with is_transparent and std::equal_to<>, this lets byName be searched with a
    // string_view without building a std::string.
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<ComponentRegistry::Type>> byType;
    std::unordered_map<std::string, const ComponentRegistry::Type*, NameHash, std::equal_to<>> byName;
    // Each type's record as registered. Another record of the same type (one per shared library) misses here and
    // is found by byType.
    std::unordered_map<const std::type_info*, const ComponentRegistry::Type*> byInfo;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void ComponentRegistry::Add(Type type, const std::type_info& info) {
    auto& registry = TheRegistry();
    auto sameType = registry.byType.find(type.type);
    auto sameName = registry.byName.find(type.name);
    // Both lookups must reach the same record. Registering X as "A" twice returns here; X as "B"
    // or Y as "A" afterwards throws below.
    if (sameType != registry.byType.end() && sameName != registry.byName.end() &&
        sameName->second == sameType->second.get())
        return;
    if (sameType != registry.byType.end())
        throw std::logic_error("ComponentRegistry: this component type is already registered as '" +
                               sameType->second->name + "'; register it once, under one name");
    if (sameName != registry.byName.end())
        throw std::logic_error("ComponentRegistry: the name '" + type.name +
                               "' is taken by another component type; pick another name");
    // On the heap, so that the pointers in the other two maps survive a rehash of byType.
    auto owned = std::make_unique<Type>(std::move(type));
    registry.byName.emplace(owned->name, owned.get());
    registry.byInfo.emplace(&info, owned.get());
    // Last, because this gives the record away and the two lines above still need it through
    // owned.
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
    // The hash map has no defined order; sorting makes the result the same from run to run.
    std::sort(all.begin(), all.end(), [](const Type* x, const Type* y) { return x->name < y->name; });
    return all;
}

const ComponentRegistry::Type* ComponentRegistry::Find(const std::type_info& type) {
    auto& registry = TheRegistry();
    if (auto found = registry.byInfo.find(&type); found != registry.byInfo.end())
        return found->second;
    return Find(std::type_index(type));
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::type_index type) {
    auto& registry = TheRegistry();
    auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second.get();
}

} // namespace Engine
