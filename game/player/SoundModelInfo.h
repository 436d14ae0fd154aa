#pragma once

#include "core/adapters/SoundManager.h"
#include "game/player/PlayerSoundType.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>

namespace Game::Player {

// PlayByPeriod sounds share the hero's phrase pause; PlayInstantly sounds always play.
enum class PlayType : std::int32_t { PlayByPeriod = 0, PlayInstantly = 1 };
HALVO_ENUM(PlayType, PlayByPeriod, PlayInstantly)

// One row of the hero's sound table.
struct SoundModelInfo {
    Game::Player::PlayerSoundType PlayerSoundType = Game::Player::PlayerSoundType::Attack1;
    std::shared_ptr<const Sound::SoundModel> SoundModel;
    Game::Player::PlayType PlayType = Game::Player::PlayType::PlayByPeriod;

    HALVO_FIELDS(SoundModelInfo, HALVO_FIELD(PlayerSoundType, "PlayerSoundType"), HALVO_FIELD(SoundModel, "SoundModel"),
                 HALVO_FIELD(PlayType, "PlayType"))
};

} // namespace Game::Player
