/*
 * Presents the result of a won mission on widgets set in the scene. A shared mission record comes
 * in through Open; the coroutine OpenRoutine takes that record by value, while Open_impl and the
 * Show helpers borrow it by reference to fill their own parts of the window. The advert side has
 * its own state: two progress flags, the advert info, the analytics object and the bonus delegate.
 * Widget references and settings are listed as named fields, whereas run-time state is kept out of
 * that list and starts from the initialisers at the bottom of the class.
 */
#pragma once

#include "game/presentation/CompleteState.h"
#include "game/presentation/EventRewardSlot.h"
#include "game/presentation/IMissionWinWindow.h"
#include "game/presentation/RaidRewardSlotData.h"
#include "game/presentation/RewardRaidMissionSlot.h"
#include "game/presentation/ToTreasuresButtonController.h"
#include "ui/elements/ChestInfoButton.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/IAdsFader.h"
#include "ui/metagame/ItemIcon.h"
#include "ui/metagame/SimpleDialog.h"
#include "ui/utils/AdvertisingAnalytics.h"
#include "ui/utils/AdvertisingInfo.h"

#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticle.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Elements {

// The window a won mission ends on: the level and experience bar, the gold, chest and currencies (for a raid, a
// list of everything the raid gave), the advert bonus and the exits, which the scene binds to the mission
// controller. An interstitial advert, when due, plays before it shows. The game is paused while it is up, so every
// wait counts real time.
//
// The bonus is given at most once per opening: once given, the advert buttons stop answering and a later advert
// result changes nothing.
class MissionWinWindow : public Metagame::Windows::MainWindow::BaseWindow, public IMissionWinWindow {
public:
    using BaseWindow::Open;

    MissionWinWindow();

    // Ignored without a record.
    void Open(std::shared_ptr<Game::MissionFinishedInfo> missionFinishedInfo) override;
    // Hides at once; the background stops blocking input.
    void Close() override;
    // The advert and emerald buttons: starts the rewarded advert of the bonus.
    void ButtonOnClick();
    void ShowInterstitialAds();
    // Gives the bonus: the received look, then the record's bonus action.
    void SetShowedState();
    void SetToMapButton(Game::CompleteDirectionType directionType);
    void ShowSubscriptionRecomendation(bool show);
    void SetFaderVisible(bool value);

    // Shown and finished are separate flags, so a caller can tell an advert that has appeared from
    // one that has ended. Both start false.
    bool adsShowed() const { return _adsShowed; }
    bool adsFinished() const { return _adsFinished; }
    float endValue() const { return _endVal; }

    // Pairs members with the names they are known by, in the same order as the declarations below,
    // from _playerLevelText to _moneyContainer. A new scene-set field needs an entry here as well
    // as its declaration. The members under the run-time state are absent, so they begin with
    // their initialisers.
    HALVO_FIELDS_DERIVED(
        MissionWinWindow, BaseWindow, HALVO_FIELD(_playerLevelText, "_playerLevelText"),
        HALVO_FIELD(_playerLevelUPText, "_playerLevelUPText"), HALVO_FIELD(_playerExpText, "_playerExpText"),
        HALVO_FIELD(_playerExpFormat, "_playerExpFormat"),
        HALVO_FIELD(_playerExpAddTitleText, "_playerExpAddTitleText"),
        HALVO_FIELD(_playerExpOldSlider, "_playerExpOldSlider"),
        HALVO_FIELD(_playerExpNewSlider, "_playerExpNewSlider"), HALVO_FIELD(_maxExpText, "_maxExpText"),
        HALVO_FIELD(_finishAnimTime, "_finishAnimTime"), HALVO_FIELD(_eventRewardSlots, "_eventRewardSlots"),
        HALVO_FIELD(_tournamentRewardSlots, "_tournamentRewardSlots"),
        HALVO_FIELD(_chestSlotTransform, "_chestSlotTransform"), HALVO_FIELD(_chestImage, "_chestImage"),
        HALVO_FIELD(_chestInfoButton, "_chestInfoButton"), HALVO_FIELD(_goldText, "_goldText"),
        HALVO_FIELD(_background, "_background"), HALVO_FIELD(_particles, "_particles"),
        HALVO_FIELD(_bonusPanel, "_bonusPanel"), HALVO_FIELD(_advertisingGroup, "_advertisingGroup"),
        HALVO_FIELD(_advertisingBonusGoldText, "_advertisingBonusGoldText"),
        HALVO_FIELD(_advertisingButton, "_advertisingButton"), HALVO_FIELD(_rewardGroup, "_rewardGroup"),
        HALVO_FIELD(_tournamentRewardGroup, "_tournamentRewardGroup"), HALVO_FIELD(_bonusGroup, "_bonusGroup"),
        HALVO_FIELD(_bonusGoldText, "_bonusGoldText"), HALVO_FIELD(_simpleDialog, "_simpleDialog"),
        HALVO_FIELD(_titleWarningText, "_titleWarningText"), HALVO_FIELD(_warningText, "_warningText"),
        HALVO_FIELD(_noInternetWarningText, "_noInternetWarningText"), HALVO_FIELD(_adsFader, "_adsFader"),
        HALVO_FIELD(_endVal, "_endVal"), HALVO_FIELD(_toMapButton, "_toMapButton"),
        HALVO_FIELD(_toMapText, "_toMapText"), HALVO_FIELD(_completeStates, "_completeStates"),
        HALVO_FIELD(_toTreasureButton, "_toTreasureButton"), HALVO_FIELD(_finiteMissionBool, "_finiteMissionBool"),
        HALVO_FIELD(_subRecommendGroup, "_subRecommendGroup"), HALVO_FIELD(_emeraldOfferPanel, "_emeraldOfferPanel"),
        HALVO_FIELD(_emeraldAdvertisingGroup, "_emeraldAdvertisingGroup"),
        HALVO_FIELD(_emeraldBonusGroup, "_emeraldBonusGroup"), HALVO_FIELD(_emeraldButton, "_emeraldButton"),
        HALVO_FIELD(_rewardRaidMissionSlot, "_rewardRaidMissionSlot"),
        HALVO_FIELD(_raidRewardScrollView, "_raidRewardScrollView"),
        HALVO_FIELD(_raidRewardSlotData, "_raidRewardSlotData"), HALVO_FIELD(_itemInfos, "_itemInfos"),
        HALVO_FIELD(_moneyContainer, "_moneyContainer"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The record is taken by value because a coroutine copies its parameters into its frame: this
    // shared pointer keeps the record alive across every wait, even if the caller drops its own.
    // With a reference, the record could be gone when the routine resumes.
    Engine::Routine OpenRoutine(std::shared_ptr<Game::MissionFinishedInfo> info);
    Engine::Routine OpenAnimation();
    // Either request's start: the cover and the report.
    void OnAdvertStarted();
    // Borrows the record, as the Show helpers below do: none of them shares ownership through its
    // parameter, so the caller must hold the record until the call returns. A reference also
    // leaves no null case, so a missing record has to be turned away earlier.
    void Open_impl(const Game::MissionFinishedInfo& info);
    void ShowGroups(const Game::MissionFinishedInfo& info);
    void ShowExperience(const Game::MissionFinishedInfo& info);
    void ShowChest(const Game::MissionFinishedInfo& info);
    void ShowCurrencies(const Game::MissionFinishedInfo& info);
    void ShowRaidRewards(const Game::MissionFinishedInfo& info);
    // Takes a bare sprite and amount instead of the record, so the same kind of row can serve
    // gains that come from different parts of a raid's result.
    void AddRaidRow(const Engine::UI::SpriteRef& sprite, std::int32_t amount);
    void OpenWarning(const std::string& text);
    // Not const, which lets it fill the _animator reference below. The raw pointer gives the
    // caller no ownership and should not be kept beyond the call.
    Engine::Animator* animator();

    // An ObjectRef can be empty, in which case Get() returns null, so test the pointer before
    // using a widget the scene may have left unset.
    Engine::ObjectRef<Engine::UI::Text> _playerLevelText;
    Engine::ObjectRef<Engine::UI::Text> _playerLevelUPText;
    // With the default format below, 40 experience in a level of 100 reads as 40/100.
    Engine::ObjectRef<Engine::UI::Text> _playerExpText;
    // {0} the experience now, {1} the experience of the shown level.
    std::string _playerExpFormat = "{0}/{1}";
    Engine::ObjectRef<Engine::UI::LocalizedText> _playerExpAddTitleText;
    // Two separate sliders, so the experience from before the mission and the experience after it
    // can be shown at the same time.
    Engine::ObjectRef<Engine::UI::Slider> _playerExpOldSlider;
    Engine::ObjectRef<Engine::UI::Slider> _playerExpNewSlider;
    Engine::ObjectRef<Engine::UI::Text> _maxExpText;
    // A default that the field list can replace, so code should read this member and not assume
    // 0.3.
    float _finishAnimTime = 0.3f;
    // The tournament list uses the same slot type as the event list, so nothing but the member it
    // sits in tells the two apart. Both start empty; go by their size, not by a fixed number of
    // slots.
    std::vector<EventRewardSlot> _eventRewardSlots;
    std::vector<EventRewardSlot> _tournamentRewardSlots;
    Engine::ObjectRef<Engine::Transform> _chestSlotTransform;
    Engine::ObjectRef<Engine::UI::Image> _chestImage;
    Engine::ObjectRef<ChestInfoButton> _chestInfoButton;
    Engine::ObjectRef<Engine::UI::Text> _goldText;
    Engine::ObjectRef<Engine::UI::Image> _background;
    Engine::ObjectRef<Engine::UI::UIParticle> _particles;
    // The gold form of the bonus: a panel, a group for the advert offer and a group for the
    // received look, each with its own text. The emerald fields further down repeat the panel and
    // the two groups, so a change to how the bonus switches state has to cover both sets.
    Engine::ObjectRef<Engine::Transform> _bonusPanel;
    Engine::ObjectRef<Engine::Transform> _advertisingGroup;
    Engine::ObjectRef<Engine::UI::Text> _advertisingBonusGoldText;
    Engine::ObjectRef<Engine::UI::Button> _advertisingButton;
    Engine::ObjectRef<Engine::Transform> _rewardGroup;
    Engine::ObjectRef<Engine::Transform> _tournamentRewardGroup;
    Engine::ObjectRef<Engine::Transform> _bonusGroup;
    Engine::ObjectRef<Engine::UI::Text> _bonusGoldText;
    Engine::ObjectRef<Metagame::Windows::MainWindow::SimpleDialog> _simpleDialog;
    // Localisation terms.
    std::string _titleWarningText;
    // Despite the Text in their names, these are strings and not widgets, unlike the Text
    // references above. They need looking up before they are shown.
    std::string _warningText;
    std::string _noInternetWarningText;
    // Refers to an interface, so the window does not depend on which component does the fading.
    Engine::ObjectRef<Metagame::IAdsFader> _adsFader;
    // Listed among the named fields and readable from outside through endValue(), but the class
    // offers no public setter.
    float _endVal = 0.0f;
    // An Image, not a Button, despite the name: it offers the look of the exit and cannot be used
    // as a Button reference.
    Engine::ObjectRef<Engine::UI::Image> _toMapButton;
    Engine::ObjectRef<Engine::UI::LocalizedText> _toMapText;
    // Empty unless the scene fills it, so a search for a matching state must allow for finding
    // none.
    std::vector<CompleteState> _completeStates;
    Engine::ObjectRef<ToTreasuresButtonController> _toTreasureButton;
    // Holds a string, not a flag, despite its name.
    std::string _finiteMissionBool;
    Engine::ObjectRef<Engine::Transform> _subRecommendGroup;
    // The emerald counterpart of the gold bonus fields. Its button leads to the same ButtonOnClick
    // as the gold one, so both offers share one advert and one bonus.
    Engine::ObjectRef<Engine::Transform> _emeraldOfferPanel;
    Engine::ObjectRef<Engine::Transform> _emeraldAdvertisingGroup;
    Engine::ObjectRef<Engine::Transform> _emeraldBonusGroup;
    Engine::ObjectRef<Engine::UI::Button> _emeraldButton;
    Engine::ObjectRef<RewardRaidMissionSlot> _rewardRaidMissionSlot;
    Engine::ObjectRef<Engine::UI::ScrollRect> _raidRewardScrollView;
    std::vector<RaidRewardSlotData> _raidRewardSlotData;
    std::vector<Metagame::Windows::MainWindow::ChestWindow::ItemIcon> _itemInfos;
    Engine::ObjectRef<Engine::SceneObject> _moneyContainer;

    // Run-time state.
    Runtime::Delegate<void()> _takeGoldBonus;
    bool _adsFinished = false;
    bool _adsShowed = false;
    // Null until an advert info is assigned, so check it before use.
    std::shared_ptr<Utils::AdvertisingInfo> _adsInfo;
    double _waiter = 0.5;
    Engine::ObjectRef<Engine::Animator> _animator;
    bool _showSubscriptionRecomendation = false;
    // Built with the GoldBonus type, which is fixed here and does not depend on which of the two
    // offer buttons was pressed.
    Utils::AdvertisingAnalytics _advertisingAnalytics{Data::AdvertisingType::GoldBonus};
    // Keeps hold of the bar's tween so that it can be killed. A tween left running after the
    // window is gone would go on writing to its sliders.
    Engine::Tween::Handle _barAnimation;
    // Keeps hold of the opening coroutine, which spans several frames, so that it can be told
    // apart from the window's other routines.
    Engine::Coroutine _openRoutine;
};

} // namespace UI::Elements
