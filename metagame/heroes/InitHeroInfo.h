#pragma once

#include <functional>
#include <utility>

namespace Metagame {

// What the hero view gets once to talk back: step through the heroes, show a given one.
class InitHeroInfo {
public:
    InitHeroInfo(std::function<void(int)> changeHeroAction, std::function<void(int)> setHeroAction)
        : ChangeHeroAction(std::move(changeHeroAction))
        , SetHeroAction(std::move(setHeroAction)) {}

    std::function<void(int)> ChangeHeroAction;
    std::function<void(int)> SetHeroAction;
};

} // namespace Metagame
