#pragma once

#include "data/models/LotteryModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/models/TutorialStepType.h"
#include "data/inventory/Inventory.h"

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Data {

// Game reports that count state over several models and send one analytics event each. A missing argument sends
// nothing.
class TarvexAnalyticsHelper {
public:
    static void SendPlayerHelpersAnalytics(const Metagame::MetagameTablesData::MetagameData* metagameData,
                                           const Metagame::Inventory::Inventory* inventory,
                                           const Metagame::StoreStatisticsModel* storeStatisticsModel);
    static void SendLotteryAnalytics(const Metagame::LotteryModel* lotteryModel,
                                     const Metagame::Inventory::Inventory* inventory,
                                     const Metagame::StoreStatisticsModel* storeStatisticsModel);
    static void SendStartStepTutorialToAnalytics(Metagame::TutorialStepType tutorialStepType);
    static void SendEndStepTutorialToAnalytics(Metagame::TutorialStepType tutorialStepType);
    // The start report, then the end report.
    static void SendStepTutorialToAnalytics(Metagame::TutorialStepType tutorialStepType);
};

} // namespace Data
