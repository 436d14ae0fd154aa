#pragma once

#include "data/global/MapScreenState.h"

namespace UI::Metagame {

// The quest book as the routing opens and closes it. Implemented by the quests window, a BaseWindow: its close
// brings back the quest button, the corner button's remembered state and the side panels.
class IQuestsWindow {
public:
    virtual ~IQuestsWindow() = default;
    // Opens the book; DailyQuest selects tab 1, CalendarQuest tab 3, another state keeps the tab.
    virtual void OpenByType(Data::MapScreenState state) = 0;
    virtual void Close() = 0;
    // Open with every ancestor open.
    virtual bool IsOpened() const = 0;
};

} // namespace UI::Metagame
