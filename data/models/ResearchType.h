/*
 * Defines the research enums with fixed numbers, each followed by a HALVO_ENUM list that repeats
 * its members, so a new member belongs in both places.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::Laboratory {

// What completing a research does: raise one of the shared multipliers, or grant equipment cards.
enum class ResearchType : std::int32_t {
    GoldResearch = 0,
    HerbageResearch = 1,
    MetalResearch = 2,
    MineWeaponAlexCard = 3,
    MineArmorAlexCard = 4,
    MineShouldersAlexCard = 5,
    MineWeaponDobrynyaCard = 6,
    MineArmorDobrynyaCard = 7,
    MineShouldersDobrynyaCard = 8,
    MineWeaponIlyaCard = 9,
    MineArmorIlyaCard = 10,
    MineShouldersIlyaCard = 11,
    // Scales through a multiplier in ResearchModel as gold, herbage and metal do, but has no
    // currency pair in ResearchUtils.
    DamageBombResearch = 12,
    // Owns no multiplier and no currency; the lookup from currency to research returns it when no
    // pair matches.
    Unknown = 13,
};

HALVO_ENUM(ResearchType, GoldResearch, HerbageResearch, MetalResearch, MineWeaponAlexCard, MineArmorAlexCard,
           MineShouldersAlexCard, MineWeaponDobrynyaCard, MineArmorDobrynyaCard, MineShouldersDobrynyaCard,
           MineWeaponIlyaCard, MineArmorIlyaCard, MineShouldersIlyaCard, DamageBombResearch, Unknown)

enum class ResearchKindType : std::int32_t {
    UpgradeModifier = 0,
    TakeCards = 1,
    Unknown = 2,
};

HALVO_ENUM(ResearchKindType, UpgradeModifier, TakeCards, Unknown)

enum class ResearchItemState : std::int32_t {
    Lock = 0,
    Unlock = 1,
    Complete = 2,
    Researching = 3,
    Requirement = 4,
    FullCompleted = 5,
};

HALVO_ENUM(ResearchItemState, Lock, Unlock, Complete, Researching, Requirement, FullCompleted)

} // namespace Metagame::Laboratory
