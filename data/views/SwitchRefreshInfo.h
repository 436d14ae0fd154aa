#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/tables/GameEventType.h"

namespace Metagame {

// Whether a timed event runs, pushed to the views that switch with it.
class SwitchRefreshInfo : public BaseRefreshInfo {
public:
    SwitchRefreshInfo(bool hasEvent, MetagameTablesData::Events::GameEventType gameEventType)
        : HasEvent(hasEvent)
        , GameEventType(gameEventType) {}

    bool HasEvent;
    MetagameTablesData::Events::GameEventType GameEventType;
};

} // namespace Metagame
