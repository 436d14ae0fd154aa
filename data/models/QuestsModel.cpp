/*
 * Holds the four quest sections together and loads, saves, compares and clears them as one. A
 * section pointer can be null after a load, so the code here checks before use, and Init fills the
 * gaps; call it before using a getter's result unchecked. Sections are read in a fixed order, each
 * replaced only when its own read succeeds, so a failure leaves the earlier ones new and the later
 * ones as they were.
 */
#include "data/models/QuestsModel.h"

#include "platform/runtime/Json.h"

#include <algorithm>
#include <utility>

namespace Metagame {
namespace {

// A section that exists is left alone, so a repeated Init loses no quests.
template <class Section> void CreateMissing(std::shared_ptr<Section>& section) {
    if (!section) {
        section = std::make_shared<Section>();
    }
}

template <class Section>
void WriteSection(Runtime::Json& out, const char* key, const std::shared_ptr<Section>& section) {
    if (section) {
        Runtime::WriteValue(out[key], *section);
    } else {
        // Null and a missing key differ on reading: null drops the held section, a missing key
        // keeps it.
        Runtime::SetNull(out[key]);
    }
}

// A present section is read over a copy of the held one, so that a failed read and the copies sharing it keep theirs.
template <class Section>
bool ReadSection(const Runtime::Json& in, const char* key, std::shared_ptr<Section>& section, std::string& error) {
    const auto found = in.find(key);
    if (found == in.end()) {
        return true;
    }
    if (Runtime::IsNull(*found)) {
        section.reset();
        return true;
    }
    // The copy shares its quest objects with the held section. ReadQuests builds new quests rather
    // than editing those, so the held list keeps its progress.
    auto read = section ? std::make_shared<Section>(*section) : std::make_shared<Section>();
    if (!Runtime::ReadValue(*found, *read, error)) {
        // Builds a path to the fault, for example "_dailyQuestsModel.BaseQuests: expected array".
        error = std::string(key) + "." + error;
        return false;
    }
    section = std::move(read);
    return true;
}

bool SameQuests(const PeriodicalQuestsModel::QuestList& a, const PeriodicalQuestsModel::QuestList& b) {
    // Compares the quests themselves, not their addresses, and in order: the same quests in other
    // slots are unequal. No entry may be null.
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return *x == *y; });
}

bool SameSection(const PeriodicalQuestsModel* a, const PeriodicalQuestsModel* b) {
    // Two missing sections are equal, but a missing one differs from an empty one.
    if (!a || !b) {
        return a == b;
    }
    return SameQuests(a->BaseQuests, b->BaseQuests) && a->HideCompletedQuests == b->HideCompletedQuests &&
           a->DateTime == b->DateTime && a->SaveTime() == b->SaveTime();
}

} // namespace

QuestsModel::QuestsModel() {
    Init();
}

void QuestsModel::Init() {
    CreateMissing(_dailyQuestsModel);
    CreateMissing(_weeklyQuestsModel);
    CreateMissing(_calendarQuestsModel);
    CreateMissing(_storyQuestsModel);
}

void QuestsModel::Clear() {
    // The cast gives the braced list a single element type, without which the loop doesn't
    // compile.
    for (PeriodicalQuestsModel* section :
         {GetDailyQuestModel(), GetWeeklyQuestModel(), static_cast<PeriodicalQuestsModel*>(GetCalendarQuestModel()),
          GetStoryQuestModel()}) {
        if (section) {
            section->Clear();
        }
    }
}

bool QuestsModel::operator==(const QuestsModel& other) const {
    const CalendarQuestsModel* calendar = GetCalendarQuestModel();
    const CalendarQuestsModel* otherCalendar = other.GetCalendarQuestModel();
    // SameSection sees only the base part, so the calendar's own two values are compared here.
    // With a calendar missing this stays true and SameSection decides.
    const bool sameCalendar = calendar && otherCalendar ? calendar->LastDate == otherCalendar->LastDate &&
                                                              calendar->LastSaveTime() == otherCalendar->LastSaveTime()
                                                        : true;
    return SameSection(GetDailyQuestModel(), other.GetDailyQuestModel()) &&
           SameSection(GetWeeklyQuestModel(), other.GetWeeklyQuestModel()) && SameSection(calendar, otherCalendar) &&
           sameCalendar && SameSection(GetStoryQuestModel(), other.GetStoryQuestModel());
}

void WriteJsonValue(Runtime::Json& out, const QuestsModel& model) {
    out = Runtime::Json::object();
    WriteSection(out, "_dailyQuestsModel", model._dailyQuestsModel);
    WriteSection(out, "_weeklyQuestsModel", model._weeklyQuestsModel);
    WriteSection(out, "_calendarQuestsModel", model._calendarQuestsModel);
    WriteSection(out, "_storyQuestsModel", model._storyQuestsModel);
}

bool ReadJsonValue(const Runtime::Json& in, QuestsModel& model, std::string& error) {
    if (!in.is_object()) {
        error = "expected object";
        return false;
    }
    return ReadSection(in, "_dailyQuestsModel", model._dailyQuestsModel, error) &&
           ReadSection(in, "_weeklyQuestsModel", model._weeklyQuestsModel, error) &&
           ReadSection(in, "_calendarQuestsModel", model._calendarQuestsModel, error) &&
           ReadSection(in, "_storyQuestsModel", model._storyQuestsModel, error);
}

} // namespace Metagame
