#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData::Import {

// A table's place in an asset, parsed from "Field", "Field[1].Sub[0].Rows": the asset's field and the steps below
// it (an element index or a field's stored name).
struct TablePath {
    struct Step {
        bool isIndex = false;
        std::size_t index = 0;
        std::string_view field;
    };

    std::string_view text;
    std::string_view field;
    std::vector<Step> steps;

    // Throws std::invalid_argument on a malformed path.
    static TablePath Parse(std::string_view text);
};

} // namespace Metagame::MetagameTablesData::Import
