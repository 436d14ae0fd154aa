#pragma once

#include "data/startup/DownloadController.h"
#include "data/views/BaseRefreshInfo.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/DailyGiftPopup.h"
#include "ui/metagame/GameTextSettings.h"
#include "ui/metagame/GameWarningType.h"
#include "ui/metagame/IAdsFader.h"
#include "ui/metagame/ICameraScroller.h"
#include "ui/metagame/IChestFlyEffect.h"
#include "ui/metagame/IChestInfoPopup.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/ICloseButton.h"
#include "ui/metagame/IDialogProvider.h"
#include "ui/metagame/IEntityRefreshProvider.h"
#include "ui/metagame/IGameWarningPopup.h"
#include "ui/metagame/IGlobalMapProvider.h"
#include "ui/metagame/IMainWindowProvider.h"
#include "ui/metagame/INoSpaceInStoragePopup.h"
#include "ui/metagame/IPremiumAccessWindow.h"
#include "ui/metagame/IPurchaseMessages.h"
#include "ui/metagame/IQuestsWindow.h"
#include "ui/metagame/IResearchCompleteDialog.h"
#include "ui/metagame/IResearchRequirementsDialog.h"
#include "ui/metagame/IShortMoneyPopup.h"
#include "ui/metagame/IStoryDialog.h"
#include "ui/metagame/IStorylineMissionPositions.h"
#include "ui/metagame/LocalizedString.h"
#include "ui/metagame/MainWindow.h"
#include "ui/metagame/MetaGameUIEvents.h"
#include "ui/metagame/OperationType.h"
#include "ui/metagame/PlayerLevelRewardInfo.h"
#include "ui/metagame/PlayerLevelRewardWindow.h"
#include "ui/metagame/SimpleDialog.h"

#include "core/asyncs/Promise.h"
#include "data/global/FromScreen.h"
#include "data/global/IAuthProvidersWindow.h"
#include "data/global/IGameAuthProvider.h"
#include "data/global/MapScreenState.h"
#include "data/global/MetagameTextSettingType.h"
#include "data/models/EntityType.h"
#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Button.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace UI::Metagame {

// The hub of the map screen's interface, one per map scene. Its refresh registry: views register a callback per
// entity type when they are created and withdraw it when destroyed; controllers push view records to every
// callback of a type. Views never pull.
//
// It also routes map-screen states to their windows (a main window tab, the quest book, or a camera move), with an
// optional veto before a change, and offers the popup service of the map screen over the shared simple dialog.
// It holds the map screen's shared windows and hands them out.
class MetaGameUIController : public Engine::Component,
                             public IEntityRefreshProvider,
                             public IGameAuthProvider,
                             public IDialogProvider,
                             public IChestInfoProvider,
                             public IMainWindowProvider,
                             public IGlobalMapProvider,
                             public Data::IDownloadControllerProvider {
public:
    // Takes the deferred routing; true lets the change go on at once, false vetoes it (the checker may run the
    // deferred routing later).
    using PreChangeWindowChecker = std::function<bool(std::function<void()>)>;

    // Combines the callback after those of the type (twice registered, twice called), or removes its last
    // occurrence. A registration then asks the force refresher, when set, to push the type's current state.
    void RegisterEntityRefresher(OperationType operationType, ::Metagame::EntityType entityType,
                                 const EntityRefresher& refresher) override;
    // The same for each of the types, in order.
    void RegisterEntityRefreshers(OperationType operationType, const std::vector<::Metagame::EntityType>& entityTypes,
                                  const EntityRefresher& refresher) {
        for (const auto entityType : entityTypes)
            RegisterEntityRefresher(operationType, entityType, refresher);
    }
    // Registers `view`'s `refresh` for the records of the type that are a T (see MakeEntityRefresher: others are
    // logged once and not delivered) until the subscription ends.
    template <class T, class View>
    [[nodiscard]] Runtime::ScopedSubscription RegisterEntityRefresher(::Metagame::EntityType entityType, View* view,
                                                                      void (View::*refresh)(const T&)) {
        return RegisterEntityRefresherScoped(entityType, MakeEntityRefresher(entityType, view, refresh));
    }
    // Calls the type's callbacks, as registered when the call began, in order; nothing when there are none. A
    // callback that throws stops the rest and the error reaches the caller.
    void Refresh(::Metagame::EntityType entityType,
                 const std::shared_ptr<::Metagame::BaseRefreshInfo>& baseRefreshInfo) override;
    // The type's callbacks combined as they are now; empty when there are none.
    EntityRefresher GetEntityTypeRefresher(::Metagame::EntityType entityType) const;
    // Nothing registers by id: always empty.
    EntityRefresher GetEntityIDRefresher(const std::string& entityID) const;
    // Told the entity type after each registration; set by the map-scene controller when it starts.
    void SetEntityForceRefresher(std::function<void(::Metagame::EntityType)> entityForceRefresher);

    RefreshRaidInfoEvent& GetRaidFillEvent() { return _radeFillEvent; }
    RefreshHeroInfoEvent& GetHeroFillEvent() { return _heroFillEvent; }
    InitHeroInfoEvent& GetHeroInitEvent() { return _heroInitEvent; }
    // False until one frame after start; the map-scene controller waits for it before placing the camera.
    bool IsScrollPositionInited() const { return _scrollPositionInited; }
    // Seconds of the fades of the popups the controller opens and closes.
    float fadeTime() const { return _fadeTime; }

    // Routing. With the check: the pre-change checker, when set, is asked first.
    void OpenWindowByType(Data::MapScreenState mapScreenState);
    void OpenWindowByType(Data::MapScreenState mapScreenState, Data::FromScreen fromScreen);
    void SetPreChangeWindowChecker(PreChangeWindowChecker checker) { _preChangeWindowChecker = std::move(checker); }
    // Potions and bombs open the laboratory, hero equipment the smithy; the id is not used.
    void OpenWindowByItem(::Metagame::MetagameTablesData::ItemType itemType, const std::string& itemID);
    void OpenStore();
    void OpenMarket();
    void OpenPlayerLevelUpWindow(const Windows::MainWindow::PlayerLevelRewardInfo& info);
    // The main window shows, hosts the state, and its page for the state says it shows it.
    bool IsWindowOpened(Data::MapScreenState state) const override;
    bool IsMainWindowOpened() const;
    // None of the main window, the quest book and the level-up window shows.
    bool IsMapScreenOpened() const;
    void OpenGlobalMap() override;
    void CloseGlobalMap() override;
    // The map's content download; mission buttons and windows below find it through FindDownloadController.
    Data::IDownloadController* GetDownloadController() override { return _downloadController.Get(); }

    // The map camera: Set… puts it at once, Scroll… animates.
    void SetScrollToStorylineBattle();
    void SetScrollToRaidsBattle();
    void ScrollToStorylineBattle();
    void ScrollToRaidsBattle();
    void ScrollToLibrary();
    void ScrollToBattle(int index);

    // Popups by text setting.
    void OpenPopup(MetagameTextSettingType type);
    // Opens the popup and completes after `waitTime` seconds of real time; the popup stays open.
    Halvo::Core::Asyncs::Promise<> ShowPopup(MetagameTextSettingType type, float waitTime);
    // The row's title over the given text (or the row's own text); completes when it is dismissed.
    Halvo::Core::Asyncs::Promise<> ShowPopup(MetagameTextSettingType type, LocalizedString text);
    Halvo::Core::Asyncs::Promise<> ShowPopup(MetagameTextSettingType type) override;
    // Shows the popup while the task runs and at least `waitTime` seconds of game time (scaled, as the game clock
    // runs), then fades it out; the task's result passes through. A failed task fades the popup out at once and
    // its error passes through. Without a row: the default result at once.
    template <class T>
    Halvo::Core::Asyncs::Promise<T> ShowPopup(MetagameTextSettingType type, Halvo::Core::Asyncs::Promise<T> task,
                                              float waitTime);
    void ClosePopup();
    bool IsOpenedPopup() const;
    LocalizedString GetSettingStringParametr(MetagameTextSettingType type) const override;

    void OpenShortMoneyDialog(const LocalizedString& text) override;
    void OpenSimpleDialog(const LocalizedString& text, std::function<void()> finishAction) override;
    void OpenSimpleDialog(const LocalizedString& title, const LocalizedString& text,
                          std::function<void()> finishAction) override;
    void OpenSimpleDialog(Windows::MainWindow::SimpleDialog::UpdateFunc updateFunc);
    void OpenPurchaseErrorPopup();
    void OpenNotInternetAccessPopup();
    void OpenStorageIsFullPopup();
    void OpenNotEnoughResourcesPopup();
    void OpenWarningPopup(Windows::MainWindow::GameWarningType type, std::function<void()> apply,
                          std::function<void()> cancel, std::function<void(bool)> showPopupAction);
    void ShowDailyGiftPopup(Windows::DailyGiftType type, const ::Metagame::Price& price);
    bool IsOpenedDailyGiftPopup() const;
    void EnableIAPFader(bool enable);
    void OpenNoSpaceInStoragePopup(::Metagame::EntityType entityType, std::function<void()> action);
    void OpenOpeningChestWindow(std::shared_ptr<::Metagame::Inventory::InventoryItemSet> itemSet);
    void OpenOpeningChestWindowWithFinishedAction(std::shared_ptr<::Metagame::Inventory::InventoryItemSet> itemSet,
                                                  std::function<void()> finishedAction);
    void OpenResearchCompleteDialog(std::shared_ptr<::Metagame::Laboratory::ResearchCompleteInfo> info);
    void OpenResearchRequirementsDialog(std::shared_ptr<::Metagame::Laboratory::ResearchRequirementInfo> info,
                                        std::function<void()> finishAction);

    Windows::MainWindow::SimpleDialog* simpleDialog() const { return _simpleDialog.Get(); }

    // The shared windows, each none when the scene has none.
    IStorylineMissionPositions* GetStorylineUIController() const { return _storylineUIController.Get(); }
    IChestInfoPopup* GetChestInfoPopup() override { return _chestInfoPopup.Get(); }
    View::ICloseButton* GetCloseButton() const { return _closeButton.Get(); }
    Windows::MainWindow::BaseWindow* GetQuestButton() const { return _questButton.Get(); }
    IAdsFader* GetAdsFader() const { return _adsFader.Get(); }
    IAuthProvidersWindow* GetAuthProvidersWindow() override { return _authProvidersWindow.Get(); }

    // Run by the download controller each time a download of content packages has finished loading.
    void SetAssetBundleFinishLoadAction(std::function<void()> action);
    // Starts the story dialog with the story of the asset; nothing without one.
    void InitStoryDialog(const Engine::TextAsset* textAsset, IStoryDialog::SetStorylineAction setStorylineAction,
                         IStoryDialog::GetStorylineAction getStorylineAction, std::function<void()> dialogFinishAction,
                         std::function<void()> madeChoise);
    void RefreshPremiumAccessWindow(const std::shared_ptr<::Metagame::PremiumAccessInfo>& info);
    void OpenPremiumAccessWindow();

    // Scene wiring.
    void SetCloseButton(View::ICloseButton* closeButton) { _closeButton = closeButton; }
    void SetChestFlyEffect(IChestFlyEffect* chestFlyEffect) { _chestFlyEffect = chestFlyEffect; }
    // A component that implements ICameraScroller.
    void SetCameraScroller(Engine::Component* cameraScroller) { _cameraScroller = cameraScroller; }
    void SetDownloadController(Data::DownloadController* controller) { _downloadController = controller; }
    void SetStorylineUIController(IStorylineMissionPositions* storyline) { _storylineUIController = storyline; }
    void SetMainWindow(Windows::MainWindow::MainWindow* mainWindow) { _mainWindow = mainWindow; }
    void SetQuestsWindow(IQuestsWindow* questsWindow) { _questsWindow = questsWindow; }
    void SetPlayerLevelRewardWindow(Windows::MainWindow::PlayerLevelRewardWindow* window) {
        _playerLevelRewardWindow = window;
    }
    void SetSimpleDialog(Windows::MainWindow::SimpleDialog* dialog) { _simpleDialog = dialog; }
    void SetPopups(Windows::MainWindow::IShortMoneyPopup* shortMoney,
                   Windows::MainWindow::INoSpaceInStoragePopup* noSpaceInStorage,
                   Windows::MainWindow::IGameWarningPopup* warning, Windows::DailyGiftPopup* dailyGift);
    void SetDialogs(Windows::MainWindow::IChestOpeningWindow* chestOpening,
                    Windows::MainWindow::IResearchCompleteDialog* researchComplete,
                    Windows::MainWindow::IResearchRequirementsDialog* researchRequirements);
    void SetScrollButtons(Engine::UI::Button* toStorylineBattle, Engine::UI::Button* toRaidBattle);
    void SetTextSettings(GameTextSettings* textSettings) { _textSettings = textSettings; }
    void SetPurchaseMessages(std::shared_ptr<IPurchaseMessages> messages) { _purchaseMessages = std::move(messages); }
    void SetIAPFader(Windows::MainWindow::BaseWindow* fader) { _iapFader = fader; }
    void SetFadeTime(float fadeTime) { _fadeTime = fadeTime; }

    HALVO_FIELDS(
        MetaGameUIController, HALVO_FIELD(_storylineUIController, "_storylineUIController"),
        HALVO_FIELD(_chestFlyEffect, "_chestFlyEffect"), HALVO_FIELD(_mainWindow, "_mainWindow"),
        HALVO_FIELD(_questsWindow, "_questsWindow"), HALVO_FIELD(_playerLevelRewardWindow, "_playerLevelRewardWindow"),
        HALVO_FIELD(_simpleDialog, "_simpleDialog"), HALVO_FIELD(_shortMoneyDialog, "_shortMoneyDialog"),
        HALVO_FIELD(_noSpaceInStoragePopup, "_noSpaceInStoragePopup"),
        HALVO_FIELD(_notificationsPopup, "_notificationsPopup"), HALVO_FIELD(_dailyGiftPopup, "_dailyGiftPopup"),
        HALVO_FIELD(_chestOpening, "_chestOpening"), HALVO_FIELD(_chestInfoPopup, "_chestInfoPopup"),
        HALVO_FIELD(_premiumAccessWindow, "_premiumAccessWindow"),
        HALVO_FIELD(_researchCompleteDialog, "_researchCompleteDialog"),
        HALVO_FIELD(_researchRequirementsDialog, "_researchRequirementsDialog"),
        HALVO_FIELD(_closeButton, "_closeButton"), HALVO_FIELD(_questButton, "_questButton"),
        HALVO_FIELD(_storyDialog, "_storyDialog"), HALVO_FIELD(_scrollToStorylineBattle, "_scrollToStorylineBattle"),
        HALVO_FIELD(_scrollToRaidBattle, "_scrollToRaidBattle"), HALVO_FIELD(_cameraScroller, "_cameraScroller"),
        HALVO_FIELD(_textSettings, "_textSettings"), HALVO_FIELD(_iapFader, "_iapFader"),
        HALVO_FIELD(_fadeTime, "_fadeTime"), HALVO_FIELD(_downloadController, "_downloadController"),
        HALVO_FIELD(_adsFader, "_adsFader"), HALVO_FIELD(_authProvidersWindow, "_authProvidersWindow"),
        HALVO_FIELD(_radeFillEvent, "_radeFillEvent"), HALVO_FIELD(_heroFillEvent, "_heroFillEvent"),
        HALVO_FIELD(_heroInitEvent, "_heroInitEvent"))

protected:
    void Start() override;
    void Update() override;

private:
    using RefresherList = std::shared_ptr<const std::vector<EntityRefresher>>;

    Engine::Routine InitScrollPosition();
    ICameraScroller* cameraScroller() const { return dynamic_cast<ICameraScroller*>(_cameraScroller.Get()); }
    void SetCameraTo(Engine::Vector3 position);
    void ScrollCameraTo(Engine::Vector3 position);
    const TextSetting* FindTextSetting(MetagameTextSettingType type) const;
    // Seconds of real time, in whole milliseconds.
    static Halvo::Core::Asyncs::Promise<> WaitRealtime(double seconds);

    // Lists are replaced, never changed in place: a refresh walks the list it started with.
    std::unordered_map<::Metagame::EntityType, RefresherList> _entityTypeRefresherList;
    std::unordered_map<std::string, EntityRefresher> _entityIDRefresherList;
    Engine::ObjectRef<IStorylineMissionPositions> _storylineUIController;
    Engine::ObjectRef<IChestFlyEffect> _chestFlyEffect;
    Engine::ObjectRef<Windows::MainWindow::MainWindow> _mainWindow;
    Engine::ObjectRef<IQuestsWindow> _questsWindow;
    Engine::ObjectRef<Windows::MainWindow::PlayerLevelRewardWindow> _playerLevelRewardWindow;
    Engine::ObjectRef<Windows::MainWindow::SimpleDialog> _simpleDialog;
    Engine::ObjectRef<Windows::MainWindow::IShortMoneyPopup> _shortMoneyDialog;
    Engine::ObjectRef<Windows::MainWindow::INoSpaceInStoragePopup> _noSpaceInStoragePopup;
    Engine::ObjectRef<Windows::MainWindow::IGameWarningPopup> _notificationsPopup;
    Engine::ObjectRef<Windows::DailyGiftPopup> _dailyGiftPopup;
    Engine::ObjectRef<Windows::MainWindow::IChestOpeningWindow> _chestOpening;
    Engine::ObjectRef<IChestInfoPopup> _chestInfoPopup;
    Engine::ObjectRef<IPremiumAccessWindow> _premiumAccessWindow;
    Engine::ObjectRef<Windows::MainWindow::IResearchCompleteDialog> _researchCompleteDialog;
    Engine::ObjectRef<Windows::MainWindow::IResearchRequirementsDialog> _researchRequirementsDialog;
    Engine::ObjectRef<View::ICloseButton> _closeButton;
    Engine::ObjectRef<Windows::MainWindow::BaseWindow> _questButton;
    Engine::ObjectRef<IStoryDialog> _storyDialog;
    Engine::ObjectRef<Engine::UI::Button> _scrollToStorylineBattle;
    Engine::ObjectRef<Engine::UI::Button> _scrollToRaidBattle;
    Engine::ObjectRef<Engine::Component> _cameraScroller;
    Engine::ObjectRef<GameTextSettings> _textSettings;
    std::shared_ptr<IPurchaseMessages> _purchaseMessages;
    Engine::ObjectRef<Windows::MainWindow::BaseWindow> _iapFader;
    Engine::ObjectRef<Data::DownloadController> _downloadController;
    Engine::ObjectRef<IAdsFader> _adsFader;
    Engine::ObjectRef<IAuthProvidersWindow> _authProvidersWindow;
    float _fadeTime = 0.3f;
    RefreshRaidInfoEvent _radeFillEvent;
    RefreshHeroInfoEvent _heroFillEvent;
    InitHeroInfoEvent _heroInitEvent;
    bool _scrollPositionInited = false;
    PreChangeWindowChecker _preChangeWindowChecker;
    std::function<void(::Metagame::EntityType)> _entityForceRefresher;
};

template <class T>
Halvo::Core::Asyncs::Promise<T> MetaGameUIController::ShowPopup(MetagameTextSettingType type,
                                                                Halvo::Core::Asyncs::Promise<T> task, float waitTime) {
    static_assert(!std::is_void_v<T>, "ShowPopup: the task must carry a result; use ShowPopup(type, waitTime)");
    if (!FindTextSetting(type))
        co_return T{};
    OpenPopup(type);
    Engine::ObjectRef<MetaGameUIController> self(this);
    const auto close = [&self] {
        if (auto* controller = self.Get())
            if (auto* dialog = controller->_simpleDialog.Get())
                dialog->CloseWithFade(controller->_fadeTime);
    };
    // The time shown so far is game time; only the rest is waited on the real clock.
    const double start = Engine::Time::time();
    T result{};
    try {
        result = co_await std::move(task);
    } catch (...) {
        close();
        throw;
    }
    const double elapsed = Engine::Time::time() - start;
    if (waitTime > elapsed)
        co_await WaitRealtime(waitTime - elapsed);
    close();
    co_return result;
}

} // namespace UI::Metagame
