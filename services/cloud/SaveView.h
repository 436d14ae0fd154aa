#pragma once

#include "services/users/DumpModel.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvo::Cloud {

// What a save preview shows of one save state.
struct SavePreview {
    Runtime::DateTime saveTime;
    int level = 0;      // count of the player-level item
    int experience = 0; // count of the player-experience item
    std::vector<int> finishedMissions;
};

struct StoryMission {
    int id = 0;
    int number = 0;
    std::string name; // localisation term
};

// The save-state model and the game tables, as far as a preview reads them. The game's saved-state root and its
// configuration tables implement it at start-up; until then, tests stand in for it.
class ISaveViewData {
public:
    virtual ~ISaveViewData() = default;
    // The dump's save state; a freshly constructed one when the dump has none.
    virtual SavePreview ReadPreview(const Users::DumpModel& dump) const = 0;
    // The experience the player level needs; 0 when the table has no row.
    virtual int ExperienceNeeded(int level) const = 0;
    virtual std::vector<StoryMission> StorylineMissions() const = 0;
};

// One save of the conflict dialog: when it was made, the level, the experience and the mission to play next. A file
// sets its labels, slider and formats; the save-state model and the tables (_data) come from code.
class SaveView : public Engine::Component {
public:
    HALVO_FIELDS(SaveView, HALVO_FIELD(_lastRunText, "_lastRunText"), HALVO_FIELD(_levelText, "_levelText"),
                 HALVO_FIELD(_expText, "_expText"), HALVO_FIELD(_expSlier, "_expSlier"),
                 HALVO_FIELD(_missionText, "_missionText"), HALVO_FIELD(dateTimeFormat, "dateTimeFormat"),
                 HALVO_FIELD(missionTextFormat, "missionTextFormat"))

    Engine::ObjectRef<Engine::UI::Text> _lastRunText, _levelText, _expText, _missionText;
    Engine::ObjectRef<Engine::UI::Slider> _expSlier;
    std::shared_ptr<const ISaveViewData> _data;
    std::string dateTimeFormat = "{0:HH:mm dd.MM.yyyy}";
    std::string missionTextFormat = "{0} {1}";

    void SetDump(const Users::DumpModel& dump);

    // The mission after the highest-numbered finished one (that one itself when none is higher); none when no
    // finished id is in the table. The first found wins a tie.
    static const StoryMission* NextMission(const std::vector<StoryMission>& missions,
                                           const std::vector<int>& finishedMissions);

private:
    void ShowProgress(const SavePreview& preview) const;
    void ShowMission(const SavePreview& preview) const;
};

} // namespace Halvo::Cloud
