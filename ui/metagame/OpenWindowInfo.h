#pragma once

#include "ui/metagame/OpenBaseWindowInfo.h"

#include "data/global/FromScreen.h"
#include "data/global/MapScreenState.h"

namespace UI::Metagame::Windows::MainWindow {

// The record a tab page is opened with: which screen, and where the request came from.
class OpenWindowInfo : public OpenBaseWindowInfo {
public:
    OpenWindowInfo(Data::MapScreenState mapScreenState, Data::FromScreen fromScreen)
        : MapScreenState(mapScreenState)
        , FromScreen(fromScreen) {}

    Data::MapScreenState MapScreenState;
    Data::FromScreen FromScreen;
};

} // namespace UI::Metagame::Windows::MainWindow
