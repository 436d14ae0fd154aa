#pragma once

namespace Metagame::Offers {

// The reward pop-up as the automatic offer waits on it.
class IRewardWindow {
public:
    virtual ~IRewardWindow() = default;
    virtual bool isVisible() const = 0;
};

} // namespace Metagame::Offers
