#include "metagame/quests/QuestController.h"

#include "data/models/QuestsModel.h"

namespace Metagame::Quests {

QuestController::QuestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                                 Inventory::Inventory* inventory,
                                 UI::Metagame::MetaGameUIController* metagameUIController,
                                 QuestStatistics* questStatistics, QuestsModel* questsModel,
                                 const GameProgressModel* gameProgressModel,
                                 const StoreStatisticsModel* storeStatisticsModel)
    : _storeStatisticsModel(storeStatisticsModel) {
    if (!questsModel)
        return;
    // The daily, weekly and calendar sections come first once they are built.
    if (!_storyQuestController && questsModel->GetStoryQuestModel())
        _storyQuestController = std::make_unique<StoryQuestController>(
            monoBehaviour, metagameData, inventory, metagameUIController, questStatistics,
            questsModel->GetStoryQuestModel(), gameProgressModel);
}

QuestController::~QuestController() = default;

bool QuestController::HasCompletedTask() const {
    return false;
}

void QuestController::CheckDateTime() {
    // The calendar's day check and the daily and weekly refresh run here once those sections are built; the story
    // section has no date.
}

void QuestController::Dispose() {
    if (_storyQuestController) {
        _storyQuestController->Dispose();
        _storyQuestController.reset();
    }
}

} // namespace Metagame::Quests
