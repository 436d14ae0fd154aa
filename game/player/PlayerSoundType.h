/*
 * Numbers the hero's sounds so that a sound table entry can be found by kind. The one-shot effects
 * come first and the voice lines follow as one closed block, 21 to 30.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Player {

// The hero's sounds; the phrases (from Attack_Phrase on) are the voice lines. SoundsCount is the number of kinds.
enum class PlayerSoundType : std::int32_t {
    Attack1 = 0,
    Attack2 = 1,
    Attack3 = 2,
    SuperAttack = 3,
    FinishAttack = 4,
    Roll = 5,
    SlideWall = 6,
    CrashLanding = 7,
    Landing = 8,
    Jump = 9,
    Hook = 10,
    Death = 11,
    TakeDamage = 12,
    Block = 13,
    Stun = 14,
    MoveOnRope = 15,
    Run = 16,
    Heal = 17,
    NotEnergy = 18,
    SuperAttack_Start = 19,
    SuperAttack_Finish = 20,
    Attack_Phrase = 21,
    Damage_Phrase = 22,
    UseHelper_Phrase = 23,
    Jump_Phrase = 24,
    TakeItem_Phrase = 25,
    UseBomb_Phrase = 26,
    Healing_Phrase = 27,
    SuperAttack_Phrase = 28,
    Revive_Phrase = 29,
    DestructItem_Phrase = 30,
    // The kinds run from 0 to 30 without a gap, which is what makes 31 their number. A new kind
    // placed at the end takes 31 and moves this to 32, and its name goes into the list below as
    // well.
    SoundsCount = 31,
};
HALVO_ENUM(PlayerSoundType, Attack1, Attack2, Attack3, SuperAttack, FinishAttack, Roll, SlideWall, CrashLanding,
           Landing, Jump, Hook, Death, TakeDamage, Block, Stun, MoveOnRope, Run, Heal, NotEnergy, SuperAttack_Start,
           SuperAttack_Finish, Attack_Phrase, Damage_Phrase, UseHelper_Phrase, Jump_Phrase, TakeItem_Phrase,
           UseBomb_Phrase, Healing_Phrase, SuperAttack_Phrase, Revive_Phrase, DestructItem_Phrase, SoundsCount)

} // namespace Game::Player
