#pragma once

namespace Game::Utilites {

class Spring;

// The hero as the battle camera's triggers and scene events see it, found on the hero's object or an ancestor.
// Game::Player::Player implements it.
class ISpringHolder {
public:
    virtual ~ISpringHolder() = default;
    // The hero's camera follow; none when the hero has no spring.
    virtual Spring* GetSpring() = 0;
};

// The mission controller's hero, as SpringSetter asks for it. Implemented by the mission flow's GameController.
class IPlayerSource {
public:
    virtual ~IPlayerSource() = default;
    // The hero of the level; none before it is spawned.
    virtual ISpringHolder* currentPlayer() = 0;
};

} // namespace Game::Utilites
