#pragma once

#include "data/models/GameModeType.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace UI::GameElements::GameTournament {

// The icon the tournament counter shows for one goal type, set in the scene.
struct GUIModeInfo {
    ::Metagame::MetagameTablesData::GameTournament::GameModeType GameModeType =
        ::Metagame::MetagameTablesData::GameTournament::GameModeType::Unknown;
    std::shared_ptr<Engine::Render::Sprite> Icon;

    HALVO_FIELDS(GUIModeInfo, HALVO_FIELD(GameModeType, "GameModeType"), HALVO_FIELD(Icon, "Icon"))
};

// The first entry of that goal type, or null.
const GUIModeInfo* FindModeInfo(const std::vector<GUIModeInfo>& infos,
                                ::Metagame::MetagameTablesData::GameTournament::GameModeType type);

} // namespace UI::GameElements::GameTournament
