/*
 * Converts the per-kind event tables to and from a JSON array in which the position alone tells
 * the event kind.
 */
#include "data/tables/GameEventDataInfos.h"

#include "platform/runtime/Json.h"

#include <utility>

namespace Metagame::MetagameTablesData {

void WriteJsonValue(Runtime::Json& out, const GameEventDataInfos& infos) {
    out = Runtime::Json::array();
    for (const GameEventDataInfo& info : infos) {
        Runtime::WriteValue(out.emplace_back(), info);
    }
}

bool ReadJsonValue(const Runtime::Json& in, GameEventDataInfos& infos, std::string& error) {
    if (!in.is_array() || in.size() != GameEventKindCount) {
        error = "expected an array of " + std::to_string(GameEventKindCount) + " event kinds, got " +
                (in.is_array() ? std::to_string(in.size()) + " entries" : std::string(in.type_name()));
        return false;
    }
    // Entries are read into a local array first, so a failure at any kind leaves the caller's
    // infos untouched.
    GameEventDataInfos read;
    for (std::size_t kind = 0; kind < GameEventKindCount; ++kind) {
        std::string reason;
        if (!Runtime::ReadValue(in[kind], read[kind], reason)) {
            // A failure in the third entry is reported as "[2]: " followed by its reason.
            error = "[" + std::to_string(kind) + "]: " + reason;
            return false;
        }
    }
    infos = std::move(read);
    return true;
}

} // namespace Metagame::MetagameTablesData
