/*
 * Plain value record whose constructors differ only in which fields they set; the others keep
 * their defaults of Original, no icon and zero.
 */
#pragma once

#include "platform/render/Sprite.h"
#include "platform/runtime/Enum.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Metagame::Store {

enum class PlayerHelperInfoType : std::int32_t {
    Original = 0,
    Duplicate = 1,
    Cristals = 2,
};

HALVO_ENUM(PlayerHelperInfoType, Original, Duplicate, Cristals)

// What a prize of a player helper would give now, as the store and lottery windows show it.
struct PlayerHelperInfo {
    PlayerHelperInfo() = default;
    // Explicit, so that a bare integer does not silently turn into a record.
    explicit PlayerHelperInfo(std::int32_t rare)
        : Rare(rare) {}
    PlayerHelperInfo(PlayerHelperInfoType type, std::int32_t count, std::shared_ptr<Engine::Render::Sprite> icon,
                     std::int32_t rare)
        : Type(type)
        , PlayerHelperIcon(std::move(icon))
        , Count(count)
        , Rare(rare) {}
    PlayerHelperInfo(PlayerHelperInfoType type, std::int32_t count, std::int32_t rare)
        : PlayerHelperInfo(type, count, nullptr, rare) {}

    PlayerHelperInfoType Type = PlayerHelperInfoType::Original;
    // Null after each constructor except the one that takes an icon, so check it before use.
    std::shared_ptr<Engine::Render::Sprite> PlayerHelperIcon;
    std::int32_t Count = 0;
    std::int32_t Rare = 0;
};

} // namespace Metagame::Store
