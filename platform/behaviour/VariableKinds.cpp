/*
 * Keeps one table of variable kinds, searched linearly by file name or by C++ type. Register wraps
 * a type in a Kind and passes it to Add; the tree reader finds that Kind by name and calls its
 * create function. The built-in kinds are added ahead of the first registration or lookup.
 */
#include "platform/behaviour/VariableKinds.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine::Behaviour {
namespace {

struct KindTable {
    std::vector<VariableKinds::Kind> kinds;
    bool builtInsAdded = false;
};

KindTable& Table() {
    static KindTable table;
    return table;
}

// Built-ins go in on first use, so no static-initialisation order matters.
void EnsureBuiltIns() {
    KindTable& table = Table();
    if (table.builtInsAdded)
        return;
    // Set first, since Register leads through Add back into this function and the nested calls
    // must return at once.
    table.builtInsAdded = true;
    VariableKinds::Register<int>("int");
    VariableKinds::Register<float>("float");
    VariableKinds::Register<bool>("bool");
    VariableKinds::Register<TransformRef>("transform");
}

} // namespace

void VariableKinds::Add(Kind kind) {
    EnsureBuiltIns();
    auto& kinds = Table().kinds;
    for (const Kind& known : kinds) {
        // One name stands for one type and the reverse: int as "int" again is ignored, int as
        // "count" throws.
        if (known.name == kind.name && known.type == kind.type)
            return;
        if (known.name == kind.name)
            throw std::logic_error("VariableKinds::Register: the name '" + kind.name +
                                   "' is taken by another type; pick another name");
        if (known.type == kind.type)
            throw std::logic_error("VariableKinds::Register: the type is registered already as '" + known.name +
                                   "'; register each type once");
    }
    kinds.push_back(std::move(kind));
}

// The result points into the kinds vector, so don't hold it across a registration.
const VariableKinds::Kind* VariableKinds::Find(std::string_view name) {
    EnsureBuiltIns();
    const auto& kinds = Table().kinds;
    auto found = std::find_if(kinds.begin(), kinds.end(), [name](const Kind& kind) { return kind.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

std::string VariableKinds::NameOf(std::type_index type) {
    EnsureBuiltIns();
    for (const Kind& kind : Table().kinds)
        if (kind.type == type)
            return kind.name;
    return type.name();
}

} // namespace Engine::Behaviour
