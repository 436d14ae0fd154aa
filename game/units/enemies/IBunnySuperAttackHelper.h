#pragma once

namespace Game::Units::Enemies::Behaviors::Actions {

// What the bunny's super-attack dash asks of the super-attack controller on the enemy's skeleton (implemented
// with the bunny super attack).
class IBunnySuperAttackHelper {
public:
    virtual ~IBunnySuperAttackHelper() = default;
    // False while the dash must hold still.
    virtual bool CanMove() = 0;
};

} // namespace Game::Units::Enemies::Behaviors::Actions
