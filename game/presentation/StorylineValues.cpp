/*
 * Scans StoryValues once from front to back, pairing a "VAR" with an "=" and moving past that "="
 * before the next search.
 */
#include "game/presentation/StorylineValues.h"

#include <string_view>

namespace Assets::Sources::UI::StoryDialog {

std::vector<std::string> StorylineValues::GetValues() const {
    std::vector<std::string> names;
    const std::string_view source = StoryValues;
    std::size_t start = 0;
    while (start < source.size()) {
        const std::size_t declaration = source.find("VAR", start);
        const std::size_t equals = source.find('=', start);
        // A "VAR" with no "=" after it adds nothing and ends the list.
        if (declaration == std::string_view::npos || equals == std::string_view::npos)
            break;
        // An "=" before its "VAR" is not supported; the name comes out empty rather than reading out of range.
        std::string_view name =
            declaration + 3 <= equals ? source.substr(declaration + 3, equals - declaration - 3) : std::string_view{};
        // For "VAR hp = 5" the slice is " hp " and the result "hp"; a slice of spaces alone gives
        // an empty name.
        const std::size_t first = name.find_first_not_of(' ');
        name = first == std::string_view::npos ? std::string_view{}
                                               : name.substr(first, name.find_last_not_of(' ') - first + 1);
        names.emplace_back(name);
        start = equals + 1;
    }
    return names;
}

} // namespace Assets::Sources::UI::StoryDialog
