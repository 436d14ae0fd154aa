#pragma once

#include "data/models/PeriodicalQuestsModel.h"

namespace Metagame {

// The login calendar's section: a quest section that also keeps the day it last counted.
class CalendarQuestsModel final : public PeriodicalQuestsModel {
public:
    // An older copy of the last check date, read from old saves and never written by the game.
    Runtime::DateTime LastDate;

    // The later of LastDate and the saved date; a later LastDate becomes the saved date.
    Runtime::DateTime LastCheckDateTime();
    void SetLastCheckDateTime(Runtime::DateTime time) { _lastSaveTime = time.ToBinary(); }
    std::int64_t LastSaveTime() const { return _lastSaveTime; }

    friend void WriteJsonValue(Runtime::Json& out, const CalendarQuestsModel& model);
    friend bool ReadJsonValue(const Runtime::Json& in, CalendarQuestsModel& model, std::string& error);

private:
    // The last check date in the packed form; 0 (the zero date) until the calendar first runs.
    std::int64_t _lastSaveTime = 0;
};

} // namespace Metagame
