/*
 * Stores the variables in a vector searched linearly by name; Add lets in neither null nor a taken
 * name, so Find can dereference the entries unchecked and has at most one match.
 */
#include "platform/behaviour/SharedVariable.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Behaviour {

void VariableSet::Add(std::shared_ptr<SharedVariableBase> variable) {
    if (!variable)
        throw std::invalid_argument("VariableSet::Add: the variable is null");
    if (Find(variable->name()))
        throw std::invalid_argument("VariableSet::Add: a variable named '" + variable->name() +
                                    "' exists already; names are unique in a tree");
    _variables.push_back(std::move(variable));
}

std::shared_ptr<SharedVariableBase> VariableSet::Find(std::string_view name) const {
    auto found = std::find_if(_variables.begin(), _variables.end(),
                              [name](const auto& variable) { return variable->name() == name; });
    return found == _variables.end() ? nullptr : *found;
}

} // namespace Engine::Behaviour
