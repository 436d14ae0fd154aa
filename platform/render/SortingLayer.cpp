/*
 * Numbers layer names by their index in one growing list, and stores layers in JSON by name.
 */
#include "platform/render/SortingLayer.h"

#include "platform/runtime/Json.h"

#include <algorithm>
#include <vector>

namespace Engine::Render {

namespace {
// Names are only ever appended, so an id once handed out keeps its meaning.
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}
} // namespace

// The match is exact, case included. With only "Default" known, "UI" gets 1, and asking for "UI"
// again returns 1.
int SortingLayer::NameToID(std::string_view name) {
    auto& names = Names();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end())
        return static_cast<int>(it - names.begin());
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

std::string SortingLayer::IDToName(int id) {
    const auto& names = Names();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)] : std::string();
}

bool ReadJsonValue(const Runtime::Json& in, SortingLayerId& value, std::string& error) {
    if (!in.is_string()) {
        error = std::string("expected the name of a sorting layer, got ") + in.type_name();
        return false;
    }
    value.value = SortingLayer::NameToID(in.get<std::string>());
    return true;
}

void WriteJsonValue(Runtime::Json& out, const SortingLayerId& value) {
    out = SortingLayer::IDToName(value.value);
}

} // namespace Engine::Render
