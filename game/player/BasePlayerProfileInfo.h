#pragma once

namespace Game::Player {

// Base of the counters that buffs show over the hero.
class BasePlayerProfileInfo {
public:
    virtual ~BasePlayerProfileInfo() = default;
    // Whether the info is shown.
    bool Enable = false;
};

} // namespace Game::Player
