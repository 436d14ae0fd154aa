#pragma once

#include "core/utils/IDisposable.h"

#include <string>

namespace Metagame {

// What the developer tools set on the lottery controller through the map root: a forced reward for the next spins.
class ILotteryController : public Halvo::Core::IDisposable {
public:
    virtual void SetDebugRewardID(std::string rewardID) = 0;
    virtual void SetUseDebugReward(bool useDebugReward) = 0;
};

} // namespace Metagame
