#pragma once

#include "core/adapters/SoundManager.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>

namespace Game::Units::Enemies {

// The miss and block texts and sounds that every enemy of a level shares; the mode hands it to each spawned enemy.
class BaseEnemySetting : public Engine::DataAsset {
public:
    std::string MissText = "miss";
    std::string BlockText = "block";
    std::shared_ptr<const Sound::SoundModel> PlayerBlockSound;
    std::shared_ptr<const Sound::SoundModel> MissSound;

    HALVO_FIELDS(BaseEnemySetting, HALVO_FIELD(MissText, "MissText"), HALVO_FIELD(BlockText, "BlockText"),
                 HALVO_FIELD(PlayerBlockSound, "PlayerBlockSound"), HALVO_FIELD(MissSound, "MissSound"))
};

} // namespace Game::Units::Enemies
