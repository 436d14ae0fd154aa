#pragma once

#include "data/models/CalendarQuestsModel.h"
#include "data/models/PeriodicalQuestsModel.h"
#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

namespace Metagame {

// The saved quest books: the daily, weekly, calendar and story sections. A section read from an older save may be
// missing until Init. Copies share the sections.
class QuestsModel {
public:
    // Four empty sections.
    QuestsModel();

    PeriodicalQuestsModel* GetDailyQuestModel() const { return _dailyQuestsModel.get(); }
    PeriodicalQuestsModel* GetWeeklyQuestModel() const { return _weeklyQuestsModel.get(); }
    CalendarQuestsModel* GetCalendarQuestModel() const { return _calendarQuestsModel.get(); }
    PeriodicalQuestsModel* GetStoryQuestModel() const { return _storyQuestsModel.get(); }

    // Creates the missing sections after a load.
    void Init();
    // Empties the four sections.
    void Clear();

    // The saved values of the four sections.
    bool operator==(const QuestsModel& other) const;

    friend void WriteJsonValue(Runtime::Json& out, const QuestsModel& model);
    friend bool ReadJsonValue(const Runtime::Json& in, QuestsModel& model, std::string& error);

private:
    std::shared_ptr<PeriodicalQuestsModel> _dailyQuestsModel;
    std::shared_ptr<PeriodicalQuestsModel> _weeklyQuestsModel;
    std::shared_ptr<CalendarQuestsModel> _calendarQuestsModel;
    std::shared_ptr<PeriodicalQuestsModel> _storyQuestsModel;
};

} // namespace Metagame
