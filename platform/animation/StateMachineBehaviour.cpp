/*
 * Keeps one table from type names to factories, which Register fills and Create uses to build and
 * configure behaviours. Names must be registered before Create asks for them.
 */
#include "platform/animation/StateMachineBehaviour.h"

#include <map>
#include <stdexcept>

namespace Engine {
namespace {

struct Registration {
    std::type_index type;
    StateMachineBehaviour::Factory factory;
};

// Filled at start-up by the game's behaviour types; read when controllers are set.
std::map<std::string, Registration, std::less<>>& Registry() {
    // Built on first use, so registration also works from static initialisers in other source
    // files. std::less<> allows lookups by string_view without building a string.
    static std::map<std::string, Registration, std::less<>> registry;
    return registry;
}

} // namespace

void StateMachineBehaviour::Register(std::string typeName, std::type_index type, Factory factory) {
    if (typeName.empty())
        throw std::invalid_argument("StateMachineBehaviour::Register: give the behaviour a type name");
    auto& registry = Registry();
    auto found = registry.find(typeName);
    if (found != registry.end()) {
        // The same type again is ignored and the first factory stays.
        if (found->second.type != type)
            throw std::logic_error("StateMachineBehaviour::Register: '" + typeName +
                                   "' is already registered for another type; pick another name");
        return;
    }
    registry.emplace(std::move(typeName), Registration{type, std::move(factory)});
}

bool StateMachineBehaviour::IsRegistered(std::string_view typeName) {
    return Registry().contains(typeName);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view typeName,
                                                                     const Runtime::Json& settings) {
    auto& registry = Registry();
    auto found = registry.find(typeName);
    if (found == registry.end())
        return nullptr;
    auto behaviour = found->second.factory();
    // If Configure throws, the unique_ptr frees the half-set-up instance on the way out.
    behaviour->Configure(settings);
    return behaviour;
}

} // namespace Engine
