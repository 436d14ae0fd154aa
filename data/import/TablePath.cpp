/*
 * Splits a table path in one left-to-right pass: a leading field name, then any mix of bracketed
 * indexes and dotted names, each appended as a step in reading order. Anything else ends in the
 * one exception, which quotes the whole text. The result holds views into the caller's text, so
 * that text must outlive it.
 */
#include "data/import/TablePath.h"

#include <stdexcept>

namespace Metagame::MetagameTablesData::Import {
namespace {

[[noreturn]] void Malformed(std::string_view text) {
    throw std::invalid_argument("table path '" + std::string(text) +
                                "' is malformed: write Field, Field[0] or Field[0].Sub with stored names");
}

bool IsNameChar(char c) {
    return c != '.' && c != '[' && c != ']';
}

} // namespace

TablePath TablePath::Parse(std::string_view text) {
    TablePath path{text, {}, {}};
    std::size_t at = 0;
    auto readName = [&]() {
        const std::size_t start = at;
        while (at < text.size() && IsNameChar(text[at]))
            ++at;
        // Rejects empty names, as in "", ".Sub" or "Field[0].".
        if (at == start)
            Malformed(text);
        return text.substr(start, at - start);
    };
    path.field = readName();
    while (at < text.size()) {
        if (text[at] == '[') {
            const std::size_t close = text.find(']', at);
            if (close == std::string_view::npos || close == at + 1)
                Malformed(text);
            Step step{true, 0, {}};
            for (std::size_t i = at + 1; i < close; ++i) {
                if (text[i] < '0' || text[i] > '9')
                    Malformed(text);
                // "[12]" builds up as 0, 1, 12.
                step.index = step.index * 10 + static_cast<std::size_t>(text[i] - '0');
            }
            path.steps.push_back(step);
            at = close + 1;
        } else if (text[at] == '.') {
            ++at;
            path.steps.push_back({false, 0, readName()});
        } else {
            // Reached by a stray ']' or a name straight after one, as in "Field[0]Sub".
            Malformed(text);
        }
    }
    return path;
}

} // namespace Metagame::MetagameTablesData::Import
