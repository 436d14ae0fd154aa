#pragma once

#include "data/global/MapScreenState.h"
#include "platform/runtime/Record.h"

#include <string>
#include <string_view>
#include <utility>

namespace Metagame::Offers {

// Where an offer's redirect setting leads: the map screen of a screen key, with the button title's term.
class RedirectMapping {
public:
    RedirectMapping() = default;
    RedirectMapping(std::string locTitle, std::string screenKey, Data::MapScreenState mapScreenState)
        : _locTitle(std::move(locTitle))
        , _screenKey(std::move(screenKey))
        , _mapScreenState(mapScreenState) {}

    // The localisation term of the title.
    const std::string& title() const { return _locTitle; }
    Data::MapScreenState screen() const { return _mapScreenState; }
    const std::string& screenKey() const { return _screenKey; }
    bool Match(std::string_view screenKey) const { return _screenKey == screenKey; }

    HALVO_FIELDS(RedirectMapping, HALVO_FIELD(_locTitle, "_locTitle"), HALVO_FIELD(_screenKey, "_screenKey"),
                 HALVO_FIELD(_mapScreenState, "_mapScreenState"))

private:
    std::string _locTitle;
    std::string _screenKey;
    Data::MapScreenState _mapScreenState = Data::MapScreenState::Unknown;
};

} // namespace Metagame::Offers
