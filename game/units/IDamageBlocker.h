#pragma once

namespace Game::Units {

class IDamageBlocker {
public:
    virtual ~IDamageBlocker() = default;
    // One more (true) or one fewer (false) reason to block all damage.
    virtual void SetDamageBlock(bool block) = 0;
};

} // namespace Game::Units
