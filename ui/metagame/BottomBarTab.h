#pragma once

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/BottomTab.h"

#include "data/global/MapScreenState.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <algorithm>
#include <vector>

namespace UI::Metagame::Windows::MainWindow {

// One tab of the main window: its page, its bar button and the states it hosts; the first state is the one the
// button opens.
struct BottomBarTab {
    Engine::ObjectRef<BaseWindow> Window;
    Engine::ObjectRef<BottomTab> TabButton;
    std::vector<Data::MapScreenState> MapScreenStates;

    bool CheckWindowType(Data::MapScreenState state) const {
        return std::find(MapScreenStates.begin(), MapScreenStates.end(), state) != MapScreenStates.end();
    }

    HALVO_FIELDS(BottomBarTab, HALVO_FIELD(Window, "Window"), HALVO_FIELD(TabButton, "TabButton"),
                 HALVO_FIELD(MapScreenStates, "MapScreenStates"))
};

} // namespace UI::Metagame::Windows::MainWindow
