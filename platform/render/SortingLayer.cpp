#include "platform/render/SortingLayer.h"

#include <algorithm>
#include <vector>

namespace Engine::Render {

namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}
} // namespace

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
    return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)] : std::string();
}

} // namespace Engine::Render
