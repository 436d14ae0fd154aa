#pragma once

#include "data/tables/IniCustomParser.h"
#include "data/tables/IniPair.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {

// IniParser<> reads and writes cells with '\n' between entries and ':' inside them; IniParser<T> turns each entry
// of such a cell into a T.
template <typename T = void> class IniParser;

template <> class IniParser<void> {
public:
    IniParser() = delete;

    static std::vector<IniPair> Parse(std::string_view content) { return Shared().Parse(content); }
    static std::string Format(const std::vector<IniPair>& content) { return Shared().Format(content); }

private:
    static const IniCustomParser& Shared() {
        static const IniCustomParser parser('\n', ':');
        return parser;
    }
};

template <typename T> class IniParser {
public:
    using ParseFunction = std::function<T(const IniPair&)>;

    explicit IniParser(ParseFunction parse)
        : _parse(std::move(parse)) {
        if (!_parse) {
            throw std::invalid_argument("IniParser needs a parse function");
        }
    }

    // Every entry goes through the function, in order, and every result is kept: the function decides what a bad
    // entry becomes.
    std::vector<T> Parse(std::string_view content) const {
        std::vector<T> items;
        for (const IniPair& pair : IniParser<>::Parse(content)) {
            items.push_back(_parse(pair));
        }
        return items;
    }

private:
    ParseFunction _parse;
};

// Cells whose entries carry two values: "key:value:value2".
class IniParserTriple {
public:
    IniParserTriple() = delete;

    static std::vector<IniTriple> Parse(std::string_view content) {
        static const IniCustomParser parser('\n', ':');
        return parser.ParseTriple(content);
    }
};

} // namespace Metagame::MetagameTablesData
