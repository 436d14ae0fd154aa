#pragma once

#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// A descendant of an effect, found by name, whose horizontal scale follows the hero's facing (the other way round
// with Invert).
struct FlipObjectParams {
    std::string Name;
    bool Invert = false;

    HALVO_FIELDS(FlipObjectParams, HALVO_FIELD(Name, "Name"), HALVO_FIELD(Invert, "Invert"))
};

} // namespace Game::Buffs
