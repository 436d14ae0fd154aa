#pragma once

#include "data/views/BaseRefreshInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Metagame {

// One profile icon or frame of the choice window.
struct GameTournamentEditViewProfileInfo {
    std::string ViewID;
    bool Locked = false;
    bool Used = false;
    bool Seen = false;
    // Empty without an unlock counter.
    std::function<void()> SeenAction;
    std::string RequirementDescription;
    // The counter's count and the count the row needs.
    std::int32_t Param = 0;
    std::int32_t MaxParam = 0;
    std::string ViewName;
};

// The icons or the frames to choose from, in table order.
class GameTournamentEditViewsProfileInfo : public BaseRefreshInfo {
public:
    std::vector<GameTournamentEditViewProfileInfo> ViewInfos;
    std::string CurrentViewID;
    // Takes a row index.
    std::function<void(std::int32_t)> UseViewAction;
};

} // namespace Metagame
