#pragma once

#include "data/views/BaseRefreshInfo.h"

#include <functional>
#include <string>

namespace Metagame {

// The player's tournament name and how to change it.
class GameTournamentEditNameProfileInfo : public BaseRefreshInfo {
public:
    std::string Name;
    std::function<void(const std::string&)> ChangeName;
};

} // namespace Metagame
