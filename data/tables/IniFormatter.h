#pragma once

#include "data/tables/IniPair.h"
#include "data/tables/IniParser.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {

// Writes items as a cell of IniParser<> entries; an item whose pair has an empty key is left out.
template <typename T> class IniFormatter {
public:
    using FormatFunction = std::function<IniPair(const T&)>;

    explicit IniFormatter(FormatFunction format)
        : _format(std::move(format)) {
        if (!_format) {
            throw std::invalid_argument("IniFormatter needs a format function");
        }
    }

    std::string Format(const std::vector<T>& content) const {
        std::vector<IniPair> pairs;
        pairs.reserve(content.size());
        for (const T& item : content) {
            IniPair pair = _format(item);
            if (!pair.key.empty()) {
                pairs.push_back(std::move(pair));
            }
        }
        return IniParser<>::Format(pairs);
    }

private:
    FormatFunction _format;
};

} // namespace Metagame::MetagameTablesData
