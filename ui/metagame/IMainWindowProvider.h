#pragma once

#include "data/global/MapScreenState.h"

namespace UI::Metagame {

// Whether the screen of a state is showing. The UI controller implements it.
class IMainWindowProvider {
public:
    virtual ~IMainWindowProvider() = default;
    virtual bool IsWindowOpened(Data::MapScreenState state) const = 0;
};

} // namespace UI::Metagame
