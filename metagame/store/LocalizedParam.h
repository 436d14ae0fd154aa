#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Metagame::Store {

// A localisation term with the values of its "{0}", "{1}"… items, in order.
struct LocalizedParam {
    std::string term;
    std::vector<std::string> arguments;

    bool operator==(const LocalizedParam&) const = default;
};

} // namespace Metagame::Store
