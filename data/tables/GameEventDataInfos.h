#pragma once

#include "data/tables/GameEventDataInfo.h"
#include "platform/runtime/JsonFwd.h"

#include <array>
#include <cstddef>
#include <string>

namespace Metagame::MetagameTablesData {

// The tables of the seven event kinds, index = GameEventType.
inline constexpr std::size_t GameEventKindCount = 7;
using GameEventDataInfos = std::array<GameEventDataInfo, GameEventKindCount>;

// Stored as an array of exactly seven entries: a shorter or longer one is refused, as every walk over the event
// kinds takes indexes 0 to 6.
void WriteJsonValue(Runtime::Json& out, const GameEventDataInfos& infos);
bool ReadJsonValue(const Runtime::Json& in, GameEventDataInfos& infos, std::string& error);

} // namespace Metagame::MetagameTablesData
