#pragma once

#include "platform/runtime/Json.h"
#include "platform/runtime/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Data {

enum class LegacySaveStatus {
    Ok,
    // The stream ends inside a record.
    Truncated,
    // Bytes that are no valid record here: an unknown record kind, a bad header, a duplicate or dangling id, a text
    // that is no UTF-8.
    Malformed,
    // A valid record this reader doesn't take (a message record, a multi-dimensional array, members without types).
    Unsupported,
    // A class that is no part of the saved state.
    UnknownClass,
    // A length, count or total beyond the reader's limits.
    TooLarge,
    // An object that contains itself.
    Cycle,
};

// A restricted reader of the legacy save files: one object graph in the binary record format of the managed
// runtime that wrote them (MS-NRBF). It takes only the classes of the saved state (and lists and arrays of them)
// and turns the graph into the JSON document the saved state reads: an object per class by member name, a list as
// an array of its elements, an enumeration as its integer value. Nothing is ever instantiated by class name; any
// other class, a reference cycle, a length beyond the limits or a truncated record is a failure. Texts (ids, member
// and class names) are taken only as valid UTF-8, so that no two of them become one when the state is written.
// Memory stays within the limits whatever the file: every member and element counts against one total, null runs
// included, and the document made from the graph against a byte budget however often its objects are shared.
class LegacySaveReader {
public:
    struct Limits {
        std::size_t maxBytes = 16u << 20;
        // Of one string, array or class member list.
        std::int32_t maxLength = 1 << 20;
        std::size_t maxRecords = 1u << 20;
        // Of nested records inside one record, and of the JSON document.
        int maxDepth = 64;
        // Members and elements of all objects together; a run of nulls counts every null it stands for.
        std::size_t maxElements = 1u << 20;
        // JSON values made in all, so that shared references can't multiply the document.
        std::size_t maxValues = 1u << 20;
        // Bytes of the document made: its texts and keys, and a value's own size for each value.
        std::size_t maxDocumentBytes = 32u << 20;
    };

    // The full name of the saved state's root class.
    static constexpr std::string_view RootClassName = "Data.SaveLoadData";

    struct Graph {
        // The root's class name as the stream gives it; empty when the root is no class (a string, an array).
        std::string rootClass;
        Runtime::Json root;
    };

    static Runtime::Result<Graph, LegacySaveStatus> Read(std::span<const std::uint8_t> bytes, const Limits& limits);
    static Runtime::Result<Graph, LegacySaveStatus> Read(std::span<const std::uint8_t> bytes) {
        return Read(bytes, Limits{});
    }

    // Whether a class of this full name may appear in a saved state.
    static bool IsSavedStateClass(std::string_view fullName);
};

} // namespace Data
