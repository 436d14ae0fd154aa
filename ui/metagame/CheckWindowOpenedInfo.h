#pragma once

#include "ui/metagame/OpenBaseWindowInfo.h"

#include "data/global/MapScreenState.h"

namespace UI::Metagame::Windows::MainWindow {

// The record a tab page is asked with whether it shows a screen.
class CheckWindowOpenedInfo : public OpenBaseWindowInfo {
public:
    explicit CheckWindowOpenedInfo(Data::MapScreenState mapScreenState)
        : MapScreenState(mapScreenState) {}

    Data::MapScreenState MapScreenState;
};

} // namespace UI::Metagame::Windows::MainWindow
