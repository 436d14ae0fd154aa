#pragma once

namespace Game::Tutorial {

// The lottery window as the tutorial asks it. Implemented by the store's lottery window.
class ILotteryWindow {
public:
    virtual ~ILotteryWindow() = default;
    // True while the window is in its idle state.
    virtual bool IsLotteryIdelState() const = 0;
};

} // namespace Game::Tutorial
