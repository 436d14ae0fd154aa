/*
 * Connects the map scene's views, windows and camera behind one component. Data flows from Refresh
 * to the callbacks kept per entity type; control flows from OpenWindowByType to the main window,
 * the quest book or the camera. The text popups look up a row by type and show it on one shared
 * dialog, so they also share its open state. Scene references may be missing and are tested before
 * use, in some methods with a log entry and in others silently. Start launches the routine that
 * raises the flag telling others the camera may be placed.
 */
#include "ui/metagame/MetaGameUIController.h"

#include "core/asyncs/TaskExtension.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace UI::Metagame {

using Data::FromScreen;
using Data::MapScreenState;
namespace Asyncs = Halvo::Core::Asyncs;

// Both branches build a new vector and put it into the map, because Refresh and the functions from
// GetEntityTypeRefresher may still be walking the old one. A callback withdrawn in the middle of a
// refresh can therefore be called once more in that pass.
void MetaGameUIController::RegisterEntityRefresher(OperationType operationType, ::Metagame::EntityType entityType,
                                                   const EntityRefresher& refresher) {
    auto found = _entityTypeRefresherList.find(entityType);
    if (operationType == OperationType::Register) {
        auto next = std::make_shared<std::vector<EntityRefresher>>();
        if (found != _entityTypeRefresherList.end() && found->second)
            *next = *found->second;
        next->push_back(refresher);
        _entityTypeRefresherList[entityType] = std::move(next);
        // The callback is already in the map here, so a Refresh made by the force refresher
        // reaches it. Such a push goes to all callbacks of the type, not just the new one.
        if (_entityForceRefresher)
            _entityForceRefresher(entityType);
        return;
    }
    if (found == _entityTypeRefresherList.end() || !found->second)
        return;
    const auto& current = *found->second;
    auto last = std::find(current.rbegin(), current.rend(), refresher);
    if (last == current.rend())
        return;
    auto next = std::make_shared<std::vector<EntityRefresher>>(current);
    // Turns the reverse iterator into a forward index: for A, B, A and a search for A, rend - last
    // is 3, so index 2 is erased and A, B remain.
    next->erase(next->begin() + (current.rend() - last - 1));
    // The key stays: a type whose callbacks were all removed answers like one never registered.
    found->second = next->empty() ? nullptr : std::move(next);
}

void MetaGameUIController::Refresh(::Metagame::EntityType entityType,
                                   const std::shared_ptr<::Metagame::BaseRefreshInfo>& baseRefreshInfo) {
    auto found = _entityTypeRefresherList.find(entityType);
    if (found == _entityTypeRefresherList.end() || !found->second)
        return;
    // The copied pointer keeps the list alive when a callback registers or withdraws during the
    // loop. The iterator is not used after this line, since an insertion may rehash the map and
    // invalidate it.
    const RefresherList list = found->second;
    for (const auto& refresher : *list)
        refresher(baseRefreshInfo);
}

EntityRefresher MetaGameUIController::GetEntityTypeRefresher(::Metagame::EntityType entityType) const {
    auto found = _entityTypeRefresherList.find(entityType);
    if (found == _entityTypeRefresherList.end() || !found->second)
        return {};
    // The result holds the list as it is now and does not refer to the controller, so it can
    // outlive it but does not see later registrations.
    return [list = found->second](const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
        for (const auto& refresher : *list)
            refresher(info);
    };
}

EntityRefresher MetaGameUIController::GetEntityIDRefresher(const std::string& entityID) const {
    auto found = _entityIDRefresherList.find(entityID);
    return found == _entityIDRefresherList.end() ? EntityRefresher{} : found->second;
}

// Setting it does not report the types registered earlier; they wait for the next Refresh.
void MetaGameUIController::SetEntityForceRefresher(std::function<void(::Metagame::EntityType)> entityForceRefresher) {
    _entityForceRefresher = std::move(entityForceRefresher);
}

// All four are replaced together, so a null argument drops the popup set before.
void MetaGameUIController::SetPopups(Windows::MainWindow::IShortMoneyPopup* shortMoney,
                                     Windows::MainWindow::INoSpaceInStoragePopup* noSpaceInStorage,
                                     Windows::MainWindow::IGameWarningPopup* warning,
                                     Windows::DailyGiftPopup* dailyGift) {
    _shortMoneyDialog = shortMoney;
    _noSpaceInStoragePopup = noSpaceInStorage;
    _notificationsPopup = warning;
    _dailyGiftPopup = dailyGift;
}

void MetaGameUIController::SetDialogs(Windows::MainWindow::IChestOpeningWindow* chestOpening,
                                      Windows::MainWindow::IResearchCompleteDialog* researchComplete,
                                      Windows::MainWindow::IResearchRequirementsDialog* researchRequirements) {
    _chestOpening = chestOpening;
    _researchCompleteDialog = researchComplete;
    _researchRequirementsDialog = researchRequirements;
}

void MetaGameUIController::SetScrollButtons(Engine::UI::Button* toStorylineBattle, Engine::UI::Button* toRaidBattle) {
    _scrollToStorylineBattle = toStorylineBattle;
    _scrollToRaidBattle = toRaidBattle;
}

// Routing

void MetaGameUIController::OpenWindowByType(MapScreenState mapScreenState) {
    if (_preChangeWindowChecker) {
        // The checker may keep the deferred call for later, by which time the controller may be
        // gone, hence the reference instead of this. The deferred call uses the overload without
        // the check, so the checker is not asked a second time. A checker that returns true must
        // not run it as well, or the change is routed twice.
        Engine::ObjectRef<MetaGameUIController> self(this);
        auto deferred = [self, mapScreenState] {
            if (auto* controller = self.Get())
                controller->OpenWindowByType(mapScreenState, FromScreen::Any);
        };
        if (!_preChangeWindowChecker(std::move(deferred)))
            return;
    }
    OpenWindowByType(mapScreenState, FromScreen::Any);
}

void MetaGameUIController::OpenWindowByType(MapScreenState mapScreenState, FromScreen fromScreen) {
    // Done before the state is examined, so even a state that is rejected below closes the quest
    // book.
    if (auto* quests = _questsWindow.Get(); quests && quests->IsOpened())
        quests->Close();
    const auto value = static_cast<std::uint32_t>(mapScreenState);
    // The unsigned value lets one comparison reject both negative values and those past
    // Production_Library, the last state that is routed.
    if (value > static_cast<std::uint32_t>(MapScreenState::Production_Library) ||
        mapScreenState == MapScreenState::Battle || mapScreenState == MapScreenState::Unknown)
        return;
    auto* mainWindow = _mainWindow.Get();
    switch (mapScreenState) {
    case MapScreenState::Raids:
        // The camera jumps before the main window closes, so the map is already at the mission
        // when it comes back into view. With no main window the jump still happens.
        SetScrollToRaidsBattle();
        if (mainWindow)
            mainWindow->Close();
        return;
    case MapScreenState::StoryMission:
        SetScrollToStorylineBattle();
        if (mainWindow)
            mainWindow->Close();
        return;
    case MapScreenState::DailyQuest:
    case MapScreenState::CalendarQuest:
        // The main window gives way first, then the quest book opens on the requested state. It
        // was closed above, so a change from DailyQuest to CalendarQuest is a close followed by an
        // open.
        if (mainWindow)
            mainWindow->Close();
        if (auto* quests = _questsWindow.Get())
            quests->OpenByType(mapScreenState);
        return;
    // What remains are states hosted as main window tabs; a state that no tab lists still opens
    // the window, with its pages closed.
    default:
        if (mainWindow)
            mainWindow->OpenByType(mapScreenState, fromScreen);
        else
            Runtime::Log::Error("MetaGameUIController: no main window to open " +
                                std::string(Runtime::EnumName(mapScreenState)));
        return;
    }
}

void MetaGameUIController::OpenWindowByItem(::Metagame::MetagameTablesData::ItemType itemType,
                                            const std::string& /*itemID*/) {
    const auto value = static_cast<std::int32_t>(itemType);
    // Compared as numbers, so renumbering ItemType changes the routing. 32 leads to the
    // laboratory, 33 and 41 to the smithy; 30 and 42 open nothing.
    if (value == 31 || value == 32)
        OpenWindowByType(MapScreenState::Laboratory);
    else if (value >= 33 && value <= 41)
        OpenWindowByType(MapScreenState::Smithy);
}

void MetaGameUIController::OpenStore() {
    // Goes through the overload with the check, so a pre-change checker can hold it back.
    OpenWindowByType(MapScreenState::Store);
}

void MetaGameUIController::OpenMarket() {
    OpenWindowByType(MapScreenState::Store_Market);
}

void MetaGameUIController::OpenPlayerLevelUpWindow(const Windows::MainWindow::PlayerLevelRewardInfo& info) {
    // The pre-change checker is not asked, and this method closes no other window.
    if (auto* window = _playerLevelRewardWindow.Get())
        window->Open(info);
}

bool MetaGameUIController::IsWindowOpened(MapScreenState state) const {
    // Every state the routing opens as a main window tab, the tournament and the library included.
    switch (state) {
    // The routing does not send these states to a main window tab, so the answer is false even
    // while the quest book shows DailyQuest or CalendarQuest.
    case MapScreenState::Battle:
    case MapScreenState::Raids:
    case MapScreenState::Unknown:
    case MapScreenState::StoryMission:
    case MapScreenState::DailyQuest:
    case MapScreenState::CalendarQuest:
        return false;
    default:
        break;
    }
    if (static_cast<std::uint32_t>(state) > static_cast<std::uint32_t>(MapScreenState::Production_Library))
        return false;
    auto* mainWindow = _mainWindow.Get();
    // The window is asked before the page, so a page cannot answer for a closed host.
    return mainWindow && mainWindow->IsOpened() && mainWindow->IsWindowOpened(state);
}

bool MetaGameUIController::IsMainWindowOpened() const {
    auto* mainWindow = _mainWindow.Get();
    return mainWindow && mainWindow->IsOpened();
}

bool MetaGameUIController::IsMapScreenOpened() const {
    auto* quests = _questsWindow.Get();
    auto* levelUp = _playerLevelRewardWindow.Get();
    // A missing window counts as closed. The popups and the simple dialog are not considered, so
    // the result can be true while one is showing.
    return !IsMainWindowOpened() && !(quests && quests->IsOpened()) && !(levelUp && levelUp->IsOpened());
}

void MetaGameUIController::OpenGlobalMap() {
    // The map is switched through the scene object of the camera scroller; without a scroller the
    // call does nothing.
    if (auto* scroller = _cameraScroller.Get())
        scroller->sceneObject().SetActive(true);
}

void MetaGameUIController::CloseGlobalMap() {
    if (auto* scroller = _cameraScroller.Get())
        scroller->sceneObject().SetActive(false);
}

// Map camera

void MetaGameUIController::SetCameraTo(Engine::Vector3 position) {
    // The scroller is null both when no component is set and when the component does not implement
    // ICameraScroller; the camera then stays where it is.
    if (auto* scroller = cameraScroller())
        scroller->SetToPosition(position);
}

void MetaGameUIController::ScrollCameraTo(Engine::Vector3 position) {
    if (auto* scroller = cameraScroller())
        scroller->ScrollToPosition(position);
}

void MetaGameUIController::SetScrollToStorylineBattle() {
    if (auto* storyline = _storylineUIController.Get())
        SetCameraTo(storyline->GetCurrentMissionPosition());
}

void MetaGameUIController::SetScrollToRaidsBattle() {
    if (auto* storyline = _storylineUIController.Get())
        SetCameraTo(storyline->GetFirstMissionPosition());
}

void MetaGameUIController::ScrollToStorylineBattle() {
    if (auto* storyline = _storylineUIController.Get())
        ScrollCameraTo(storyline->GetCurrentMissionPosition());
}

void MetaGameUIController::ScrollToRaidsBattle() {
    if (auto* storyline = _storylineUIController.Get())
        ScrollCameraTo(storyline->GetFirstMissionPosition());
}

void MetaGameUIController::ScrollToLibrary() {
    if (auto* storyline = _storylineUIController.Get())
        ScrollCameraTo(storyline->GetLibraryPosition());
}

void MetaGameUIController::ScrollToBattle(int index) {
    if (auto* storyline = _storylineUIController.Get())
        ScrollCameraTo(storyline->GetMissionPosition(index));
}

void MetaGameUIController::Update() {
    auto* scroller = cameraScroller();
    auto* storyline = _storylineUIController.Get();
    // With either missing the buttons keep the active state they last had.
    if (!scroller || !storyline)
        return;
    if (auto* button = _scrollToRaidBattle.Get())
        button->sceneObject().SetActive(scroller->IsFarFromPosition(storyline->GetFirstMissionPosition(), true, true));
    if (auto* button = _scrollToStorylineBattle.Get())
        button->sceneObject().SetActive(
            scroller->IsFarFromPosition(storyline->GetCurrentMissionPosition(), false, false));
}

// Popups

const TextSetting* MetaGameUIController::FindTextSetting(MetagameTextSettingType type) const {
    return _textSettings ? _textSettings->GetTextSettings(type) : nullptr;
}

Asyncs::Promise<> MetaGameUIController::WaitRealtime(double seconds) {
    // Fractions of a millisecond are cut off: 1.2345 seconds waits 1234 milliseconds. Zero and
    // negative times give a delay of 0.
    const int milliseconds = seconds > 0.0 ? static_cast<int>(seconds * 1000.0) : 0;
    return Asyncs::TaskExtension::ToPromise(Engine::Task<>::Delay(milliseconds));
}

void MetaGameUIController::OpenPopup(MetagameTextSettingType type) {
    const auto* row = FindTextSetting(type);
    if (!row)
        return;
    auto* dialog = _simpleDialog.Get();
    if (!dialog) {
        Runtime::Log::Error("MetaGameUIController: no simple dialog for the popup " +
                            std::string(Runtime::EnumName(type)));
        return;
    }
    // These two show the row's text without its title.
    if (type == MetagameTextSettingType::CheckInternetAccess || type == MetagameTextSettingType::LoadData)
        dialog->OpenOnlyText(row->LocText());
    else
        dialog->Open(row->LocTitle(), row->LocText());
}

Asyncs::Promise<> MetaGameUIController::ShowPopup(MetagameTextSettingType type, float waitTime) {
    // Without a row there is nothing to show, so the wait is skipped. A row without a dialog still
    // waits for waitTime, since OpenPopup returns after logging.
    if (!FindTextSetting(type))
        co_return;
    OpenPopup(type);
    // The wait uses no member, so the controller may be destroyed meanwhile.
    co_await WaitRealtime(waitTime);
}

// The text is taken by value because the coroutine can suspend, and a reference to a caller's
// temporary might not last. A missing row or dialog completes the promise at once without a
// message.
Asyncs::Promise<> MetaGameUIController::ShowPopup(MetagameTextSettingType type, LocalizedString text) {
    const auto* row = FindTextSetting(type);
    auto* dialog = _simpleDialog.Get();
    if (!row || !dialog)
        co_return;
    co_await dialog->ShowMessage(row->LocTitle(), std::move(text), true);
}

Asyncs::Promise<> MetaGameUIController::ShowPopup(MetagameTextSettingType type) {
    const auto* row = FindTextSetting(type);
    if (!row)
        co_return;
    co_await ShowPopup(type, row->LocText());
}

void MetaGameUIController::ClosePopup() {
    // Closes the shared dialog whatever it shows, including a message opened through
    // OpenSimpleDialog.
    if (auto* dialog = _simpleDialog.Get())
        dialog->CloseWithFade(_fadeTime);
}

bool MetaGameUIController::IsOpenedPopup() const {
    auto* dialog = _simpleDialog.Get();
    return dialog && dialog->IsOpened();
}

LocalizedString MetaGameUIController::GetSettingStringParametr(MetagameTextSettingType type) const {
    return _textSettings ? _textSettings->GetLocTextByType(type) : LocalizedString{};
}

void MetaGameUIController::OpenShortMoneyDialog(const LocalizedString& text) {
    if (auto* popup = _shortMoneyDialog.Get())
        popup->Open(text);
}

void MetaGameUIController::OpenSimpleDialog(const LocalizedString& text, std::function<void()> finishAction) {
    // Without a dialog the finishAction is dropped uncalled, so a caller must not make its
    // progress depend on it.
    if (auto* dialog = _simpleDialog.Get())
        dialog->Open(text, std::move(finishAction));
}

void MetaGameUIController::OpenSimpleDialog(const LocalizedString& title, const LocalizedString& text,
                                            std::function<void()> finishAction) {
    if (auto* dialog = _simpleDialog.Get())
        dialog->Open(title, text, std::move(finishAction));
}

void MetaGameUIController::OpenSimpleDialog(Windows::MainWindow::SimpleDialog::UpdateFunc updateFunc) {
    if (auto* dialog = _simpleDialog.Get())
        dialog->Open(std::move(updateFunc));
}

void MetaGameUIController::OpenPurchaseErrorPopup() {
    auto* dialog = _simpleDialog.Get();
    if (!dialog)
        return;
    if (_purchaseMessages) {
        const auto message = _purchaseMessages->purchaseError();
        dialog->Open(LocalizedString(message.title), LocalizedString(message.text));
        return;
    }
    // Without the offers' purchase messages the map's own text row tells the player.
    if (const auto* row = FindTextSetting(MetagameTextSettingType::ErrorPurchase))
        dialog->Open(row->LocTitle(), row->LocText());
}

void MetaGameUIController::OpenNotInternetAccessPopup() {
    const auto* row = FindTextSetting(MetagameTextSettingType::NotIntertetAccess);
    auto* dialog = _simpleDialog.Get();
    // Without a row the dialog would open over the last popup's texts.
    if (!row || !dialog) {
        Runtime::Log::Error("MetaGameUIController: no text setting NotIntertetAccess or no dialog; nothing shown");
        return;
    }
    dialog->Open(row->LocTitle(), row->LocText());
}

void MetaGameUIController::OpenStorageIsFullPopup() {
    const auto* row = FindTextSetting(MetagameTextSettingType::StorageIsFull);
    auto* dialog = _simpleDialog.Get();
    if (!row || !dialog) {
        Runtime::Log::Error("MetaGameUIController: no text setting StorageIsFull or no dialog; nothing shown");
        return;
    }
    // Passes the body text alone, unlike the internet popup, which also passes a title.
    dialog->Open(row->LocText());
}

void MetaGameUIController::OpenNotEnoughResourcesPopup() {
    const auto* row = FindTextSetting(MetagameTextSettingType::NotEnoughResources);
    auto* dialog = _simpleDialog.Get();
    if (!row || !dialog) {
        Runtime::Log::Error("MetaGameUIController: no text setting NotEnoughResources or no dialog; nothing shown");
        return;
    }
    dialog->Open(row->LocText());
}

void MetaGameUIController::OpenWarningPopup(Windows::MainWindow::GameWarningType type, std::function<void()> apply,
                                            std::function<void()> cancel, std::function<void(bool)> showPopupAction) {
    // The callbacks are moved into the popup; with no popup none of them is called.
    if (auto* popup = _notificationsPopup.Get())
        popup->Open(type, std::move(apply), std::move(cancel), std::move(showPopupAction));
}

void MetaGameUIController::ShowDailyGiftPopup(Windows::DailyGiftType type, const ::Metagame::Price& price) {
    auto* popup = _dailyGiftPopup.Get();
    if (!popup)
        return;
    // Filled before the fade begins, so the popup does not appear with the previous gift.
    popup->SetInfo(type, price);
    popup->OpenWithFade(_fadeTime);
}

bool MetaGameUIController::IsOpenedDailyGiftPopup() const {
    auto* popup = _dailyGiftPopup.Get();
    return popup && popup->IsOpenedSelf();
}

void MetaGameUIController::EnableIAPFader(bool enable) {
    auto* fader = _iapFader.Get();
    if (!fader)
        return;
    if (enable)
        fader->OpenWithFade(_fadeTime);
    else
        fader->CloseWithFade(_fadeTime);
}

void MetaGameUIController::OpenNoSpaceInStoragePopup(::Metagame::EntityType entityType, std::function<void()> action) {
    if (auto* popup = _noSpaceInStoragePopup.Get())
        popup->Open(entityType, std::move(action));
}

void MetaGameUIController::OpenOpeningChestWindow(std::shared_ptr<::Metagame::Inventory::InventoryItemSet> itemSet) {
    if (auto* window = _chestOpening.Get())
        window->Open(std::move(itemSet));
}

void MetaGameUIController::OpenOpeningChestWindowWithFinishedAction(
    std::shared_ptr<::Metagame::Inventory::InventoryItemSet> itemSet, std::function<void()> finishedAction) {
    // With no window the finishedAction is not run.
    if (auto* window = _chestOpening.Get())
        window->Open(std::move(itemSet), std::move(finishedAction));
}

void MetaGameUIController::OpenResearchCompleteDialog(
    std::shared_ptr<::Metagame::Laboratory::ResearchCompleteInfo> info) {
    if (auto* dialog = _researchCompleteDialog.Get())
        dialog->Open(std::move(info));
}

void MetaGameUIController::OpenResearchRequirementsDialog(
    std::shared_ptr<::Metagame::Laboratory::ResearchRequirementInfo> info, std::function<void()> finishAction) {
    if (auto* dialog = _researchRequirementsDialog.Get())
        dialog->Open(std::move(info), std::move(finishAction));
}

void MetaGameUIController::SetAssetBundleFinishLoadAction(std::function<void()> action) {
    if (auto* controller = _downloadController.Get()) {
        // The action is handed over, not kept here: one set before a download controller exists is
        // lost, hence the log entry.
        controller->SetAssetBundleFinishLoadAction(std::move(action));
        return;
    }
    Runtime::Log::Error("MetaGameUIController: no download controller to run the action after a content download");
}

void MetaGameUIController::InitStoryDialog(const Engine::TextAsset* textAsset,
                                           IStoryDialog::SetStorylineAction setStorylineAction,
                                           IStoryDialog::GetStorylineAction getStorylineAction,
                                           std::function<void()> dialogFinishAction, std::function<void()> madeChoise) {
    // A missing asset is accepted silently; a missing dialog for an existing story is logged.
    if (!textAsset)
        return;
    auto* dialog = _storyDialog.Get();
    if (!dialog) {
        Runtime::Log::Error("MetaGameUIController: no story dialog for the story '" + textAsset->name() + "'");
        return;
    }
    dialog->StartDialog(*textAsset, std::move(setStorylineAction), std::move(getStorylineAction),
                        std::move(dialogFinishAction), std::move(madeChoise));
}

void MetaGameUIController::RefreshPremiumAccessWindow(const std::shared_ptr<::Metagame::PremiumAccessInfo>& info) {
    if (auto* window = _premiumAccessWindow.Get())
        window->Refresh(info);
    else
        Runtime::Log::Error("MetaGameUIController: no premium access window to refresh");
}

void MetaGameUIController::OpenPremiumAccessWindow() {
    if (auto* window = _premiumAccessWindow.Get())
        window->OpenWithFade();
    else
        Runtime::Log::Error("MetaGameUIController: no premium access window to open");
}

void MetaGameUIController::Start() {
    if (auto* closeButton = _closeButton.Get())
        closeButton->Open(View::StateCloseButton::ToHome);
    StartCoroutine(InitScrollPosition());
}

Engine::Routine MetaGameUIController::InitScrollPosition() {
    // Gives the rest of the scene one frame before the effect receives the scroller.
    co_await Engine::NextFrame{};
    if (auto* chestFlyEffect = _chestFlyEffect.Get())
        chestFlyEffect->Init(_cameraScroller.Get());
    // Raised last and also without a fly effect, so code waiting on IsScrollPositionInited is not
    // held up by a scene that has none.
    _scrollPositionInited = true;
}

} // namespace UI::Metagame
