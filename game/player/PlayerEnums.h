#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Player {

enum class MoveType : std::int32_t { Left = 0, Right = 1 };
HALVO_ENUM(MoveType, Left, Right)

// Each member is a bit index in the hero's block masks.
enum class BlockMoveLayer : std::int32_t { Default = 0, Beam = 1, SlideOnWall = 2, Roll = 3 };
HALVO_ENUM(BlockMoveLayer, Default, Beam, SlideOnWall, Roll)

enum class OffsetCameraType : std::int32_t { VerticalNormal = 0, VerticalHang = 1, HorizontalNormal = 2 };
HALVO_ENUM(OffsetCameraType, VerticalNormal, VerticalHang, HorizontalNormal)

// How the body attaches to a moving platform: under a hang point or under the feet.
enum class AttachType : std::int32_t { Unknown = 0, Hook = 1, Stand = 2 };
HALVO_ENUM(AttachType, Unknown, Hook, Stand)

// The body's answer to whether something is in reach to attack.
enum class AttackType : std::int32_t { NoAttack = 0, Attack = 1, RunAttack = 2 };
HALVO_ENUM(AttackType, NoAttack, Attack, RunAttack)

} // namespace Game::Player
