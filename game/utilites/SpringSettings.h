#pragma once

#include "data/models/OptionalJson.h"
#include "game/utilites/CameraBorder.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <optional>
#include <vector>

namespace Game::Utilites {

// A border list that may be absent is written and read as null.
using Metagame::ReadJsonValue;
using Metagame::WriteJsonValue;

using CameraBorderList = std::vector<Engine::ObjectRef<CameraBorder>>;

// How the battle camera follows the hero in one area of a level. Depths are the spring's local z (negative:
// behind the hero).
struct SpringSettings {
    // Share of the way moved per frame for each unit of distance over MaxSpeed: x and y, and z when not zooming.
    float KoefSmooth = 4.0f;
    // The same for z while zooming in and while zooming out.
    float KoefSmoothAttackIn = 3.0f;
    float KoefSmoothAttackOut = 2.0f;
    float MaxSpeed = 1500.0f;
    // Depth in front of the camera at which the screen corners are taken for the borders.
    float CameraDist = 23.0f;
    float AttackCameraPositionZ = -18.0f;
    float NormalCameraPositionZ = -23.0f;
    // Seconds of game time before zooming back out once nothing is in reach.
    float DelayRezoom = 1.0f;
    bool BlockZoomAttack = false;
    // Borders brought into force with these settings; none keeps those in force, an empty list lifts them all.
    std::optional<CameraBorderList> CameraBorders;

    HALVO_FIELDS(SpringSettings, HALVO_FIELD(KoefSmooth, "KoefSmooth"),
                 HALVO_FIELD(KoefSmoothAttackIn, "KoefSmoothAttackIn"),
                 HALVO_FIELD(KoefSmoothAttackOut, "KoefSmoothAttackOut"), HALVO_FIELD(MaxSpeed, "MaxSpeed"),
                 HALVO_FIELD(CameraDist, "CameraDist"), HALVO_FIELD(AttackCameraPositionZ, "AttackCameraPositionZ"),
                 HALVO_FIELD(NormalCameraPositionZ, "NormalCameraPositionZ"), HALVO_FIELD(DelayRezoom, "DelayRezoom"),
                 HALVO_FIELD(BlockZoomAttack, "BlockZoomAttack"), HALVO_FIELD(CameraBorders, "CameraBorders"))
};

} // namespace Game::Utilites
