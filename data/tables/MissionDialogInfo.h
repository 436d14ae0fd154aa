#pragma once

#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// The base of mission rows that have story dialogs: the dialog played when the mission starts and the one shown on
// the map after it is won; empty for none.
class MissionDialogInfo {
public:
    virtual ~MissionDialogInfo() = default;
    MissionDialogInfo() = default;
    MissionDialogInfo(const MissionDialogInfo&) = default;
    MissionDialogInfo& operator=(const MissionDialogInfo&) = default;
    MissionDialogInfo(MissionDialogInfo&&) = default;
    MissionDialogInfo& operator=(MissionDialogInfo&&) = default;

    const std::string& ID() const { return _id; }
    void SetID(std::string value) { _id = std::move(value); }
    const std::string& MissionDialogBefore() const { return _missionDialogBefore; }
    void SetMissionDialogBefore(std::string value) { _missionDialogBefore = std::move(value); }
    const std::string& MissionDialogAfter() const { return _missionDialogAfter; }
    void SetMissionDialogAfter(std::string value) { _missionDialogAfter = std::move(value); }

    HALVO_FIELDS(MissionDialogInfo, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_missionDialogBefore, "_missionDialogBefore"),
                 HALVO_FIELD(_missionDialogAfter, "_missionDialogAfter"))

private:
    std::string _id;
    std::string _missionDialogBefore;
    std::string _missionDialogAfter;
};

} // namespace Metagame::MetagameTablesData
