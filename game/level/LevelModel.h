#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Game::Level {

// The level's pictures for the minimap and the full level map: the map itself, the path drawn over it and the
// scale the map is shown at.
class LevelModel : public Engine::DataAsset {
public:
    std::shared_ptr<Engine::Render::Sprite> Map;
    std::shared_ptr<Engine::Render::Sprite> Path;
    float BaseScale = 1.0f;

    HALVO_FIELDS(LevelModel, HALVO_FIELD(Map, "Map"), HALVO_FIELD(Path, "Path"), HALVO_FIELD(BaseScale, "BaseScale"))
};

} // namespace Game::Level
