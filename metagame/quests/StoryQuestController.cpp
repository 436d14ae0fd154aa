/*
 * Fills the story section from the story table by comparing each row's mission requirement with
 * the number of finished storyline missions. Rows are only added on an unforced pass, so held
 * quests keep their place and progress; a forced pass goes through the base class instead. The
 * base calls back into the overrides here for the rows, the pool and the button.
 */
#include "metagame/quests/StoryQuestController.h"

#include "data/models/GameProgressModel.h"
#include "data/models/PeriodicalQuestsModel.h"
#include "data/tables/MetagameData.h"

#include <algorithm>

namespace Metagame::Quests {

using MetagameTablesData::Quests::StoryQuestData;

StoryQuestController::StoryQuestController(Engine::Component* monoBehaviour,
                                           const MetagameTablesData::MetagameData* metagameData,
                                           Inventory::Inventory* inventory,
                                           UI::Metagame::MetaGameUIController* metagameUIController,
                                           QuestStatistics* questStatistics,
                                           PeriodicalQuestsModel* periodicalQuestsModel,
                                           const GameProgressModel* gameProgressModel)
    : BaseQuestController(monoBehaviour, metagameData, inventory, metagameUIController, questStatistics,
                          periodicalQuestsModel, gameProgressModel) {
    // Init runs here rather than in the base constructor because virtual calls reach this class's
    // overrides only once the base part is built.
    Init(EntityType::StoryQuest, SectionQuestType::StoryQuest, ItemType::CurrencyStoryQuest,
         EntityType::CurrencyStoryQuest);
}

bool StoryQuestController::CheckRefreshQuestPool() {
    // With 10 rows and 4 held quests this is true, and it stays true until the last requirement is
    // met and all 10 are held.
    return _metagameData->StoryQuestData.size() != _periodicalQuestsModel->BaseQuests.size();
}

BaseQuestController::Rows StoryQuestController::GetBaseQuestData() const {
    return _metagameData ? RowPointers<BaseQuestData>(_metagameData->StoryQuestData) : Rows{};
}

BaseQuestController::Rows StoryQuestController::GetQuestsPool(bool) {
    // Only the number of finished missions counts, not which ones. Without progress it is 0, so
    // just the rows requiring 0 or less can join.
    const auto finished =
        _gameProgressModel ? static_cast<std::int32_t>(_gameProgressModel->StorylineFinishedMissions.size()) : 0;
    const auto& held = _periodicalQuestsModel->BaseQuests;
    Rows pool;
    for (const StoryQuestData& row : _metagameData->StoryQuestData) {
        // Quests are matched by id, which keeps a row already held, completed or not, from joining
        // twice.
        const bool isHeld =
            std::any_of(held.begin(), held.end(), [&row](const auto& quest) { return quest->QuestID == row.Id(); });
        if (!isHeld && row.MissionRequirements() <= finished)
            pool.push_back(&row);
    }
    return pool;
}

// Rows are compared by address, so the argument must refer into the story table itself; a copy of
// a story row would give ToNowhere.
BaseQuestController::ButtonWayType StoryQuestController::GetButtonWay(const BaseQuestData& row) const {
    // The rows carry no run-time type: a story row is one of the story table's.
    for (const StoryQuestData& story : _metagameData->StoryQuestData)
        if (&story == &row)
            return story.ButtonWay();
    return ButtonWayType::ToNowhere;
}

void StoryQuestController::GenerateQuestPool(bool force) {
    if (force) {
        BaseQuestController::GenerateQuestPool(force);
        return;
    }
    if (!_periodicalQuestsModel)
        return;
    // Counters come off before the list grows and go back on afterwards, so the new quests are
    // registered along with the old ones.
    UnregisterCounters();
    // The pool is computed once, before the first push, so adding quests does not affect the rows
    // being walked.
    for (const BaseQuestData* row : GetQuestsPool(false))
        _periodicalQuestsModel->BaseQuests.push_back(std::make_shared<PeriodicalQuestModel>(*row));
    RegisterCounters(true);
}

} // namespace Metagame::Quests
