#pragma once

#include "game/sources/utilites/GameLayer.h"

#include <utility>
#include <vector>

namespace Assets::Sources::Game::Utilites {

// Which of the game's layers touch each other, the game's own physics setting: the pairs listed touch, every other
// pair is ignored. Unit obstacles start apart (the hero's enemy-collision switch joins them). Level triggers (the
// finish, reward spheres, tutorial and door zones) and the doors lie on Default.
class LayerCollisions {
public:
    static const std::vector<std::pair<GameLayer, GameLayer>>& Touching();
    // Sets the physics' layer matrix to Touching. The matrix returns to its defaults when the frame loop is reset,
    // so the game applies it once at start and a test after its world is made.
    static void Apply();
};

} // namespace Assets::Sources::Game::Utilites
