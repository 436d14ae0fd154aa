/*
 * Answers the start steps' questions by looking them up on the map root at the moment of the call,
 * and carries out their commands on the UI controller, inventory, offers or saved progress found
 * there. Nothing is cached between calls, so something the root obtains later is seen by the next
 * question. A missing collaborator turns a question into a neutral answer and a command into a
 * no-op. Story dialogs take the longest path: a source is built from tables and progress, the text
 * asset is loaded by a routine, and the UI then plays it with callbacks into the data root.
 */
#include "metagame/root/MapStartStepsHost.h"

#include "data/tables/GameBuffLookup.h"
#include "metagame/offers/OffersController.h"
#include "metagame/root/MetagameController.h"

#include "core/scenes/LocalizationUtils.h"
#include "data/global/MissionProgressModel.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/engine/TextAsset.h"
#include "ui/metagame/DailyGiftType.h"
#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>
#include <utility>

namespace Metagame {

MapStartStepsHost::MapStartStepsHost(MetagameController& root)
    : _root(root) {}

// The routine runs on the root, so the StopAllCoroutines in the root's OnDestroy ends it together
// with the map.
Engine::Coroutine MapStartStepsHost::StartCoroutine(Engine::Routine routine) {
    return _root.StartCoroutine(std::move(routine));
}

bool MapStartStepsHost::IsMapScreenOpened() const {
    // Without a UI controller no window can cover the map.
    const auto* ui = _root._metagameUIController.Get();
    return !ui || ui->IsMapScreenOpened();
}

// Without a data root the first open counts as not finished.
bool MapStartStepsHost::FirstOpenFinished() const {
    const auto* globalData = _root._globalData.Get();
    return globalData && globalData->FirstOpenFinished;
}

void MapStartStepsHost::SetFirstOpenFinished() {
    if (auto* globalData = _root._globalData.Get())
        globalData->FirstOpenFinished = true;
}

bool MapStartStepsHost::IsTutorialFinished() const {
    const auto* tutorial = _root._tutorialManager.Get();
    return tutorial && tutorial->IsTutorialFinished();
}

// No offers without an offers controller in the scene.
bool MapStartStepsHost::HasOffers() const {
    const auto* offers = _root.offersController();
    return offers && offers->HasOffers();
}
bool MapStartStepsHost::ShownAutoOffer() const {
    const auto* offers = _root.offersController();
    return offers && offers->IsShownAutoOffer();
}
void MapStartStepsHost::ForceOpenFirstOffer() {
    if (auto* offers = _root.offersController())
        offers->ForceOpenFirstOffer();
}

// None until the quests are unlocked and their controller exists.
std::optional<bool> MapStartStepsHost::HasCompletedCalendarTask() const {
    const IQuestController* quests = _root.GetQuestController();
    if (!quests)
        return std::nullopt;
    return quests->HasCompletedTask();
}

void MapStartStepsHost::OpenCalendarQuestWindow() {
    if (auto* ui = _root._metagameUIController.Get())
        ui->OpenWindowByType(Data::MapScreenState::CalendarQuest);
}

// Without a hand-over record the answer is a value-initialised MissionType, so a caller cannot
// tell that case from a record that holds the same value.
MissionType MapStartStepsHost::LastMissionType() const {
    const Game::MissionProgressModel* record = _root._missionProgress.Get();
    return record ? record->MissionType : MissionType{};
}

bool MapStartStepsHost::CanShowStoryDialog() const {
    return Utils::LocalizationUtils::CanShowStoryDialog();
}

StoryDialogSource MapStartStepsHost::GetStorylineDialogSource() {
    StoryDialogSource source;
    if (const auto* tables = _root._metagameData) {
        // The source keeps the addresses of the table rows, so it must not be used after the
        // tables are replaced or their row list is changed.
        for (const auto& row : tables->StorylineMissions)
            source.missionRows.push_back(&row);
    }
    if (GameProgressModel* progress = _root._gameProgress) {
        source.finishedMissionIDs = progress->StorylineFinishedMissions;
        source.completedDialogs = progress->StorylineDialogCompleted;
        // The progress is looked up again when a dialog is recorded, not remembered from now; if
        // it is gone by then, the record is dropped. The root is captured by reference, so the
        // source must not outlive it.
        source.recordDialog = [&root = _root](const std::string& dialogID) {
            if (GameProgressModel* live = root._gameProgress)
                live->StorylineDialogCompleted.push_back(dialogID);
        };
    }
    source.analytics = true;
    return source;
}

// No events controller yet: no event has missions.
std::optional<StoryDialogSource> MapStartStepsHost::GetEventDialogSource(MissionType) {
    return std::nullopt;
}

// The dialog ID stays a reference inside the routine, so the caller's string has to live until the
// load has been asked for. The callback is taken by value and therefore belongs to the routine.
Engine::Routine MapStartStepsHost::LoadDialogAsset(const std::string& dialogID,
                                                   std::function<void(const Engine::TextAsset*)> finishLoadAction) {
    auto* tables = _root._metagameData;
    if (!tables) {
        // The callback gets null here, so a caller that waits for it is still answered when there
        // are no tables.
        finishLoadAction(nullptr);
        co_return;
    }
    co_await tables->LoadAssetAsyncFromAssetBandle<Engine::TextAsset>(
        dialogID, [action = std::move(finishLoadAction)](Engine::TextAsset* asset) { action(asset); });
}

void MapStartStepsHost::InitStoryDialog(const Engine::TextAsset* asset, std::function<void()> dialogFinishAction,
                                        std::function<void()> madeChoise) {
    auto* ui = _root._metagameUIController.Get();
    if (!ui)
        return;
    // The dialog's callbacks hold this reference by value and resolve it at each use. Once the
    // data root is gone, a write is dropped and a read gives 0.
    Engine::ObjectRef<Data::GlobalData> globalData = _root._globalData;
    ui->InitStoryDialog(
        asset,
        [globalData](const std::string& valueName, std::int32_t value) {
            if (auto* live = globalData.Get())
                live->SetStorylineValue(valueName, value);
        },
        [globalData](const std::string& valueName) {
            auto* live = globalData.Get();
            return live ? live->GetStorylineValue(valueName) : 0;
        },
        std::move(dialogFinishAction), std::move(madeChoise));
}

void MapStartStepsHost::ReportTutorialEndStep(const std::string& itemID) {
    _root.ReportTutorialEndStep(itemID);
}

void MapStartStepsHost::IncrementChooseStoryDialogCounter() {
    auto* globalData = _root._globalData.Get();
    if (auto* quests = globalData ? globalData->GetQuestStatistics() : nullptr)
        quests->IncrementSimpleQuestCounter(MetagameTablesData::Quests::QuestType::ChooseStoryDialog, 1);
}

namespace {

// Null means either that there are no tables or that they hold no daily gift row; both callers
// treat the two alike.
const MetagameTablesData::GameBuffData* FindDailyGiftRow(const MetagameTablesData::MetagameData* tables) {
    if (!tables)
        return nullptr;
    return MetagameTablesData::FindGameBuff(tables->GameBuffsData, MetagameTablesData::GameBuffType::DailyGift);
}

} // namespace

// No value means there is no gift row, which differs from a row whose parameter is an empty
// string.
std::optional<std::string> MapStartStepsHost::GetDailyGiftParam() const {
    const auto* row = FindDailyGiftRow(_root._metagameData);
    if (!row)
        return std::nullopt;
    return row->Param();
}

// Without a gift row the result is an empty subscription and neither action gets registered.
// Otherwise the caller has to keep the result for as long as the hooks should work.
Runtime::ScopedSubscription MapStartStepsHost::HookDailyGift(std::function<void(bool)> activationAction,
                                                             std::function<void()> dailyAction) {
    const auto* row = FindDailyGiftRow(_root._metagameData);
    if (!row)
        return {};
    using Mode = MetagameTablesData::GameBuffActions::Mode;
    // Both registrations live in one shared pair owned by the release callback below, so one
    // returned subscription stands for both and neither can be left behind alone.
    auto hooks = std::make_shared<std::pair<Runtime::ScopedSubscription, Runtime::ScopedSubscription>>(
        row->RegisterActivationAction(Mode::Replaces, std::move(activationAction)),
        row->RegisterDailyAction(Mode::Replaces, std::move(dailyAction)));
    return Runtime::ScopedSubscription([hooks] {
        hooks->first.Reset();
        hooks->second.Reset();
    });
}

void MapStartStepsHost::AddDailyGift(const Price& price) {
    if (auto* inventory = _root._inventory)
        inventory->AddCurrencies(price, Inventory::Inventory::Reason::TakeDailyGift);
}

void MapStartStepsHost::ShowDailyGiftPopup(const Price& price) {
    if (auto* ui = _root._metagameUIController.Get())
        ui->ShowDailyGiftPopup(UI::Metagame::Windows::DailyGiftType::Price, price);
}

bool MapStartStepsHost::IsOpenedDailyGiftPopup() const {
    const auto* ui = _root._metagameUIController.Get();
    return ui && ui->IsOpenedDailyGiftPopup();
}

} // namespace Metagame
