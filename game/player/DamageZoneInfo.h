#pragma once

#include "platform/runtime/Record.h"

namespace Game::Player {

// The hero's circular damage zone: its radius, the factor on the hero's attack damage (minimum, maximum and
// amount each multiplied), and whether it deals one pulse instead of one every period.
struct DamageZoneInfo {
    float Radius = 0.0f;
    float DamagePercent = 0.0f;
    bool Once = false;

    HALVO_FIELDS(DamageZoneInfo, HALVO_FIELD(Radius, "Radius"), HALVO_FIELD(DamagePercent, "DamagePercent"),
                 HALVO_FIELD(Once, "Once"))
};

} // namespace Game::Player
