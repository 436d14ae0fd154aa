/*
 * Value types for the entries of list cells, holding two or three owned strings. They store text
 * as given, without trimming or checking for separators.
 */
#pragma once

#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// One entry of a list-valued table cell: "key:value".
struct IniPair {
    std::string key;
    std::string value;

    IniPair() = default;
    IniPair(std::string key, std::string value)
        : key(std::move(key))
        , value(std::move(value)) {}

    // Compares key and value exactly, including case.
    bool operator==(const IniPair&) const = default;

    // Only the pair has a field list; IniTriple has none.
    HALVO_FIELDS(IniPair, HALVO_FIELD(key, "key"), HALVO_FIELD(value, "value"))
};

// One entry with two values: "key:value:value2".
struct IniTriple {
    std::string key;
    std::string value;
    std::string value2;

    IniTriple() = default;
    IniTriple(std::string key, std::string value, std::string value2)
        : key(std::move(key))
        , value(std::move(value))
        , value2(std::move(value2)) {}

    bool operator==(const IniTriple&) const = default;
};

} // namespace Metagame::MetagameTablesData
