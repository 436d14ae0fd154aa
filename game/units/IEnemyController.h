#pragma once

namespace Game::Units {

// The enemy that caused a health change, as records and projectiles hold it; nothing of it is read here.
// Implemented by the enemy unit component of the enemies' library.
class IEnemyController {
public:
    virtual ~IEnemyController() = default;
};

} // namespace Game::Units
