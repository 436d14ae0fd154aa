/*
 * Covers single quests, the sections that hold them, the model that owns four sections, and two
 * quest helpers. A counter event passes through a quest's filter callback, which may add to the
 * count, and each addition then pushes the quest to its view callback. Sections keep a refresh
 * time in two places and settle on the later one. Loading may leave sections null until Init
 * creates them.
 */
#include "data/models/QuestsModel.h"

#include "data/models/IncrementCounterInfo.h"
#include "data/models/QuestUtils.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeZone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Metagame {
namespace {

using MetagameTablesData::Quests::QuestType;
using Runtime::DateTime;
using Runtime::DateTimeKind;

// The accessors of a quest row, as the quest tables give them.
struct QuestRow {
    std::string id;
    QuestType type;
    std::int32_t target;
    std::string parameter;

    // The quest model accepts this local type in its constructor and in Set, so a row needs no
    // common base class, just these accessors.
    const std::string& Id() const { return id; }
    QuestType GetQuestType() const { return type; }
    std::int32_t QuestCompleteCount() const { return target; }
    const std::string& CompleteQuestParametr() const { return parameter; }
};

// Gives midnight marked as local time, so the refresh-time cases vary by day alone.
DateTime Local(int year, int month, int day) {
    return DateTime(year, month, day, 0, 0, 0, DateTimeKind::Local);
}

TEST(PeriodicalQuestModel, SetStartsTheQuestOverFromItsRow) {
    PeriodicalQuestModel quest(QuestRow{"old", QuestType::TakeGold, 3, ""});
    // These fields are moved off their defaults first; otherwise the checks after Set would pass
    // even if it left them alone.
    quest.Count = 9;
    quest.CurrencyTaken = true;
    quest.Completed = true;
    // The row gives the id, type, target and parameter, while progress and both flags go back to
    // their starting values.
    quest.Set(QuestRow{"story_2", QuestType::MissionIDComplete, 1, "01_003"});
    EXPECT_EQ(quest.QuestID, "story_2");
    EXPECT_EQ(quest.QuestType, QuestType::MissionIDComplete);
    EXPECT_EQ(quest.Count, 0);
    EXPECT_EQ(quest.CompleteCount, 1);
    EXPECT_EQ(quest.CompleteQuestParametr, "01_003");
    EXPECT_FALSE(quest.CurrencyTaken);
    EXPECT_FALSE(quest.Completed);
}

TEST(PeriodicalQuestModel, CountingCallsTheFilterAndAddingPushesTheSlot) {
    PeriodicalQuestModel quest;
    const IncrementCounterInfo event(MetagameTablesData::ItemType::CurrencyGold, 4, {});
    // Without callbacks nothing happens and nothing throws.
    quest.IncrementQuestCounter(event);
    // Adding works without callbacks. The count of 2 below comes from this call alone, so the
    // event before it counted nothing by itself.
    quest.AddCount(2);
    quest.Refresh();
    EXPECT_EQ(quest.Count, 2);

    std::vector<std::int32_t> pushed;
    // The count is copied at the moment of each push, so the list shows both how often the view
    // was called and what it saw.
    quest.RefreshAction = [&pushed](PeriodicalQuestModel& model) { pushed.push_back(model.Count); };
    // The filter decides how much an event is worth and reports it through AddCount. It holds a
    // reference to the quest, which must therefore outlive the callback.
    quest.QuestCounterAction = [&quest](const BaseCounterInfo& info) {
        quest.AddCount(dynamic_cast<const IncrementCounterInfo&>(info).Count);
    };
    quest.IncrementQuestCounter(event);
    quest.AddCount(1);
    quest.Refresh();
    // The event takes 2 to 6, the direct addition makes 7, and Refresh pushes 7 again without
    // changing it.
    EXPECT_EQ(pushed, (std::vector<std::int32_t>{6, 7, 7}));
}

TEST(PeriodicalQuestsModel, RefreshTimeIsTheLaterOfTheOldCopyAndTheSavedTime) {
    // A fixed offset keeps the local dates below independent of the machine's own zone.
    const Runtime::TimeZone::FixedScope zone(Runtime::TimeSpan::FromHours(3));
    struct Case {
        const char* name;
        DateTime oldCopy;
        DateTime saved;
        DateTime expected;
    };
    const Case cases[] = {
        {"the old copy is later", Local(2026, 5, 2), Local(2026, 5, 1), Local(2026, 5, 2)},
        {"the saved time is later", Local(2026, 5, 1), Local(2026, 5, 3), Local(2026, 5, 3)},
        {"nothing saved", DateTime(), DateTime(), DateTime()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PeriodicalQuestsModel section;
        // The old copy is a plain field and is set directly, while the saved time goes through its
        // setter. This lets the two disagree, as they can in a loaded save.
        section.DateTime = c.oldCopy;
        section.SetRefreshTime(c.saved);
        EXPECT_EQ(section.RefreshTime(), c.expected);
        // The later value is written back, so the old copy no longer matters.
        section.DateTime = DateTime();
        EXPECT_EQ(section.RefreshTime(), c.expected);
    }
}

TEST(QuestsModel, InitCreatesTheMissingSectionsAndKeepsTheHeldOnes) {
    QuestsModel model;
    std::string error;
    // A new model already has its sections, so the explicit nulls are what remove three of them.
    // The daily section gets values that differ from the defaults, to show later that it was left
    // alone.
    ASSERT_TRUE(Runtime::ReadValue(Runtime::Json::parse(R"({"_dailyQuestsModel":{"BaseQuests":[{"QuestID":"d1",
        "Count":2}],"HideCompletedQuests":false},"_weeklyQuestsModel":null,"_calendarQuestsModel":null,
        "_storyQuestsModel":null})"),
                                   model, error))
        << error;
    EXPECT_EQ(model.GetWeeklyQuestModel(), nullptr);
    EXPECT_EQ(model.GetCalendarQuestModel(), nullptr);
    model.Init();
    ASSERT_NE(model.GetWeeklyQuestModel(), nullptr);
    ASSERT_NE(model.GetCalendarQuestModel(), nullptr);
    ASSERT_NE(model.GetStoryQuestModel(), nullptr);
    // A section made by Init hides completed quests, while the loaded daily section still has the
    // false it was read with.
    EXPECT_TRUE(model.GetWeeklyQuestModel()->HideCompletedQuests);
    EXPECT_EQ(model.GetCalendarQuestModel()->LastSaveTime(), 0);
    // The size is asserted first because the next line indexes into the list.
    ASSERT_EQ(model.GetDailyQuestModel()->BaseQuests.size(), 1u);
    EXPECT_EQ(model.GetDailyQuestModel()->BaseQuests[0]->Count, 2);
    EXPECT_FALSE(model.GetDailyQuestModel()->HideCompletedQuests);
}

TEST(QuestsModel, ClearEmptiesEverySectionAndZeroesItsRefreshTime) {
    QuestsModel model;
    // The calendar section has a type of its own, and the cast gives the braced list a single
    // element type.
    for (PeriodicalQuestsModel* section :
         {model.GetDailyQuestModel(), model.GetWeeklyQuestModel(),
          static_cast<PeriodicalQuestsModel*>(model.GetCalendarQuestModel()), model.GetStoryQuestModel()}) {
        // Each section gets a quest and a non-zero time, so that clearing has something to remove
        // in all four.
        section->BaseQuests.push_back(std::make_shared<PeriodicalQuestModel>());
        section->SetRefreshTime(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    }
    model.Clear();
    for (PeriodicalQuestsModel* section :
         {model.GetDailyQuestModel(), model.GetWeeklyQuestModel(),
          static_cast<PeriodicalQuestsModel*>(model.GetCalendarQuestModel()), model.GetStoryQuestModel()}) {
        EXPECT_TRUE(section->BaseQuests.empty());
        // The stored number is checked instead of the date, since zero is what a section without a
        // refresh time holds.
        EXPECT_EQ(section->SaveTime(), 0);
    }
}

// The saved keys are those older saves hold; a save written and read back is the same model.
TEST(QuestsModel, SavesUnderTheStoredKeysAndReadsBackTheSame) {
    QuestsModel model;
    auto quest = std::make_shared<PeriodicalQuestModel>(QuestRow{"s1", QuestType::MissionIDComplete, 1, "01_007"});
    quest->Count = 7;
    quest->CurrencyTaken = true;
    // The section shares this quest with the test and does not copy it.
    model.GetStoryQuestModel()->BaseQuests.push_back(quest);
    model.GetDailyQuestModel()->SetRefreshTime(DateTime(2026, 3, 4, 0, 0, 0, DateTimeKind::Utc));
    model.GetCalendarQuestModel()->SetLastCheckDateTime(DateTime(2026, 3, 2, 0, 0, 0, DateTimeKind::Utc));

    Runtime::Json json;
    Runtime::WriteValue(json, model);
    const Runtime::Json& story = json["_storyQuestsModel"];
    EXPECT_EQ(story["BaseQuests"][0]["CompleteQuestParametr"], "01_007");
    EXPECT_EQ(story["BaseQuests"][0]["Count"], 7);
    // The older time field is still written next to the newer one, so both keys have to stay in
    // the saved form.
    for (const char* key : {"BaseQuests", "HideCompletedQuests", "DateTime", "_saveTime"}) {
        EXPECT_TRUE(story.contains(key)) << key;
    }
    EXPECT_EQ(json["_dailyQuestsModel"]["_saveTime"], model.GetDailyQuestModel()->SaveTime());
    EXPECT_EQ(json["_calendarQuestsModel"]["_lastSaveTime"], model.GetCalendarQuestModel()->LastSaveTime());

    QuestsModel read;
    std::string error;
    ASSERT_TRUE(Runtime::ReadValue(json, read, error)) << error;
    // The read model holds newly created quests, so this equality has to compare what the pointers
    // refer to, not the pointers.
    EXPECT_EQ(read, model);
    EXPECT_EQ(read.GetStoryQuestModel()->BaseQuests[0]->QuestType, QuestType::MissionIDComplete);
}

TEST(QuestsModel, ABadSectionFailsTheReadWithItsPath) {
    QuestsModel model;
    std::string error;
    // The count is text where a number is needed, three levels down in the weekly section.
    EXPECT_FALSE(Runtime::ReadValue(Runtime::Json::parse(R"({"_weeklyQuestsModel":{"BaseQuests":[{"Count":"x"}]}})"),
                                    model, error));
    // Only the path is looked for, which leaves the rest of the message free to change.
    EXPECT_NE(error.find("_weeklyQuestsModel.BaseQuests[0]"), std::string::npos) << error;
}

TEST(QuestUtils, OnlyTheGatheringQuestsAreScaledByResearch) {
    using Laboratory::ResearchType;
    // Two sources of herbage share one research, as do two sources of metal. Mining dark crystals
    // sounds like gathering as well but gives Unknown, so no research applies to it.
    const std::pair<QuestType, ResearchType> cases[] = {
        {QuestType::TakeGold, ResearchType::GoldResearch},
        {QuestType::TakeHerbage, ResearchType::HerbageResearch},
        {QuestType::TakeHerbageFromFerma, ResearchType::HerbageResearch},
        {QuestType::TakeMetal, ResearchType::MetalResearch},
        {QuestType::TakeMetalFromMine, ResearchType::MetalResearch},
        {QuestType::DarkCrystalsMining, ResearchType::Unknown},
        {QuestType::Research, ResearchType::Unknown},
    };
    for (const auto& [quest, research] : cases) {
        EXPECT_EQ(Quests::QuestUtils::GetResearchTypeByQuestType(quest), research) << static_cast<int>(quest);
    }
}

TEST(QuestUtils, TheQuestClockIsTheLocalTimeOfTheGameClock) {
    // At 21:30 UTC and three hours ahead, the local time is 00:30 on the next day. Using UTC by
    // mistake would therefore give the wrong quest day as well as the wrong hour.
    const Runtime::SystemClock::Fixed clock(DateTime(2026, 7, 1, 21, 30, 0, DateTimeKind::Utc));
    const Runtime::TimeZone::FixedScope zone(Runtime::TimeSpan::FromHours(3));
    EXPECT_EQ(Quests::QuestUtils::GetDateTimeNow(), DateTime(2026, 7, 2, 0, 30, 0, DateTimeKind::Local));
}

} // namespace
} // namespace Metagame
