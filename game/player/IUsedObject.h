#pragma once

namespace Game::Player {

// A level object the hero can operate (a lever): it registers with the hero while the hero is in reach, and the
// hero's use action calls Use.
class IUsedObject {
public:
    virtual ~IUsedObject() = default;
    virtual void Use() = 0;
};

} // namespace Game::Player
