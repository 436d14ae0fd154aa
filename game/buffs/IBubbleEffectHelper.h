#pragma once

namespace Game::Buffs {

// What the bubble's effect calls once the bubble has formed. Implemented by SwampBubbleBuff.
class IBubbleEffectHelper {
public:
    virtual ~IBubbleEffectHelper() = default;
    virtual void ShowProfile() = 0;
};

} // namespace Game::Buffs
