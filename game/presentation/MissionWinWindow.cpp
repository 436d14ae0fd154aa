/*
 * Fills the screen of a won mission from one result record and runs its adverts. Open starts a
 * routine that may first wait for an interstitial and then calls Open_impl, which shows groups,
 * experience, chest and currencies and starts the delayed bar animation. The bonus can come from
 * the interstitial, the rewarded advert or a skipped advert; all of them meet in SetShowedState,
 * where _adsShowed lets it through once per opening. Both adverts refill the same callback record,
 * which OnDestroy cleans and releases.
 */
#include "game/presentation/MissionWinWindow.h"

#include "data/analytics/TarvexAnalytics.h"
#include "ui/elements/NativeSize.h"
#include "ui/utils/AdvertisingUtils.h"

#include "platform/ui/RectTransform.h"

#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/HalvoAnalytics.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace UI::Elements {

namespace {

using Halvo::Ads::AdsShowResult;
using Halvo::Ads::PlacementType;

// Real-time seconds between the window's Show trigger and the start of the experience bar's
// growth.
constexpr double OpenAnimationDelay = 3.0;

// An unset reference is passed over here and in the helpers below, so a layout that lacks an
// element can still be filled.
void SetShown(const Engine::ObjectRef<Engine::Transform>& transform, bool shown) {
    if (Engine::Transform* target = transform.Get())
        target->sceneObject().SetActive(shown);
}

template <class T> void SetObjectShown(const Engine::ObjectRef<T>& component, bool shown) {
    if (T* target = component.Get())
        target->sceneObject().SetActive(shown);
}

void SetText(const Engine::ObjectRef<Engine::UI::Text>& text, std::string value) {
    if (Engine::UI::Text* target = text.Get())
        target->SetText(std::move(value));
}

void SetSlider(const Engine::ObjectRef<Engine::UI::Slider>& slider, float value) {
    if (Engine::UI::Slider* target = slider.Get())
        target->SetValue(value);
}

// Run before ShowSlots, which only ever turns slots on; otherwise a reward from an earlier opening
// would stay visible.
void HideSlots(const std::vector<EventRewardSlot>& slots) {
    for (const EventRewardSlot& slot : slots)
        SetShown(slot.EventRewardSlotTransform, false);
}

// The first slot of each rewarded currency shows its count; a currency without a slot is not shown.
void ShowSlots(const std::vector<EventRewardSlot>& slots, const ::Metagame::Price& reward) {
    for (const ::Metagame::PriceCurrency& currency : reward.Currencies()) {
        const auto slot = std::ranges::find(slots, currency.GetCurrencyType(), &EventRewardSlot::CurrencyType);
        if (slot == slots.end())
            continue;
        SetShown(slot->EventRewardSlotTransform, true);
        SetText(slot->EventRewardCountText, std::to_string(currency.Count()));
    }
}

// The format receives the current experience first and the amount the level needs second.
std::string ExperienceText(const std::string& format, std::int32_t experience, std::int32_t total) {
    try {
        return Runtime::Format(format, experience, total);
    } catch (const std::invalid_argument& error) {
        // The format is scene data: show it as written rather than break the window.
        Runtime::Log::Error(std::string("MissionWinWindow: bad experience format: ") + error.what());
        return format;
    }
}

} // namespace

MissionWinWindow::MissionWinWindow()
    : _adsInfo(std::make_shared<Utils::AdvertisingInfo>()) {}

// The recommendation stays hidden until ShowGroups decides about it from the mission's result.
void MissionWinWindow::Start() {
    _animator = sceneObject().GetComponent<Engine::Animator>();
    SetShown(_subRecommendGroup, false);
}

void MissionWinWindow::OnDestroy() {
    if (_adsInfo)
        _adsInfo->Cleanup();
    _adsInfo.reset();
    // The bar's tween holds a plain pointer to the slider, so it must not run on after the window
    // is gone.
    _barAnimation.Kill();
    BaseWindow::OnDestroy();
}

// Fetched on demand as well as in Start, so the window can be opened before Start has run.
Engine::Animator* MissionWinWindow::animator() {
    if (!_animator)
        _animator = sceneObject().GetComponent<Engine::Animator>();
    return _animator.Get();
}

void MissionWinWindow::Open(std::shared_ptr<Game::MissionFinishedInfo> missionFinishedInfo) {
    if (!missionFinishedInfo)
        return;
    // A second call while the first still waits for its advert replaces it; otherwise both would
    // go on to fill the window.
    StopCoroutine(_openRoutine);
    // The routine takes the shared pointer by value, which keeps the result alive across its
    // waits.
    _openRoutine = StartCoroutine(OpenRoutine(std::move(missionFinishedInfo)));
}

Engine::Routine MissionWinWindow::OpenRoutine(std::shared_ptr<Game::MissionFinishedInfo> info) {
    // A new opening: its bonus is still to be given.
    _adsShowed = false;
    // Stored before the advert is requested, because its success can call the bonus while this
    // routine is still waiting.
    _takeGoldBonus = info->TakeBonus;
    if (info->NeedShowInterstitialAds) {
        ShowInterstitialAds();
        // The flag is polled every _waiter seconds of real time, and both a missing connection and
        // an advert result raise it. The window is filled only afterwards, so ShowGroups already
        // sees a bonus granted by then.
        while (!_adsFinished)
            co_await Engine::WaitForSecondsRealtime{_waiter};
    }
    Open_impl(*info);
}

void MissionWinWindow::ShowInterstitialAds() {
    if (!_adsInfo)
        return;
    // Cleared before the request, so that a callback answering at once is not overwritten and the
    // wait can end.
    _adsFinished = false;
    _advertisingAnalytics.Requested();
    _adsInfo->PlacementType = PlacementType::Interstitial;
    _adsInfo->StartAction = [this] { OnAdvertStarted(); };
    // An interstitial without a connection raises no warning: the window simply goes on opening.
    _adsInfo->NoInternetAction = [this] {
        _advertisingAnalytics.NoInternet();
        _adsFinished = true;
        SetFaderVisible(false);
    };
    _adsInfo->HasResultAction = [this](AdsShowResult result) {
        _advertisingAnalytics.HasResult(result);
        _adsFinished = true;
        SetFaderVisible(false);
    };
    _adsInfo->SuccessAction = [this] { SetShowedState(); };
    // Clears the warning that ButtonOnClick may have left in the shared record.
    _adsInfo->FailAction = nullptr;
    Utils::AdvertisingUtils::ShowAdsOrSurvey(_adsInfo);
}

void MissionWinWindow::OnAdvertStarted() {
    SetFaderVisible(true);
    _advertisingAnalytics.Started();
}

void MissionWinWindow::Open_impl(const Game::MissionFinishedInfo& info) {
    BaseWindow::Open();
    // An empty parameter name means there is nothing to set. The flag is true for a finished
    // tournament whose mission is not endless.
    if (Engine::Animator* window = animator(); window && !_finiteMissionBool.empty())
        window->SetBool(_finiteMissionBool, info.TournamentFinished && !info.MissionEndless);
    // Started before the experience is filled in. This works because the routine waits before it
    // reads _endVal, which ShowExperience sets further down; shortening that wait to nothing would
    // break the order.
    StartCoroutine(OpenAnimation());
    SetToMapButton(info.CompleteDirectionType);
    if (ToTreasuresButtonController* treasure = _toTreasureButton.Get())
        treasure->Refresh(info.CompleteDirectionType);
    SetText(_playerLevelText, std::to_string(info.Level));
    ShowGroups(info);
    ShowExperience(info);
    ShowChest(info);
    ShowCurrencies(info);
    if (Engine::Animator* window = animator())
        window->SetBool("IsTournament", info.TournamentFinished);
    // Close turns this off again, so the background takes clicks only while the window is open.
    if (Engine::UI::Image* background = _background.Get())
        background->SetRaycastTarget(true);
}

Engine::Routine MissionWinWindow::OpenAnimation() {
    if (Engine::Animator* window = animator())
        window->SetTrigger("Show");
    if (Engine::UI::UIParticle* particles = _particles.Get())
        if (Engine::Render::ParticleSystem* system = particles->particleSystem())
            system->Play();
    co_await Engine::WaitForSecondsRealtime{OpenAnimationDelay};
    // Looked up after the wait, since the slider may have gone in the meantime.
    Engine::UI::Slider* slider = _playerExpNewSlider.Get();
    if (!slider)
        co_return;
    // An animation left from an earlier opening would pull the same slider towards its old target.
    _barAnimation.Kill();
    _barAnimation =
        Engine::Tween::To<float>([slider] { return slider->value(); },
                                 [slider](float value) { slider->SetValue(value); }, _endVal, _finishAnimTime)
            .SetTarget(*slider)
            .SetUpdate(true);
}

// Steps 7 to 13 of the filling: which groups show, the bonus amount and its buttons.
void MissionWinWindow::ShowGroups(const Game::MissionFinishedInfo& info) {
    // The panels follow from three flags. A finished tournament hides the normal reward and the
    // bonus panel, and its own reward group needs an endless mission as well. The emerald offer
    // takes the place of the bonus panel: with no tournament and the offer on, the reward group
    // and the offer show and the bonus panel does not.
    SetShown(_advertisingGroup, info.AdvertisingEnable);
    SetShown(_emeraldAdvertisingGroup, info.AdvertisingEnable);
    SetShown(_rewardGroup, !info.TournamentFinished);
    SetShown(_bonusPanel, !info.TournamentFinished && !info.ShowEmeraldOffer);
    SetShown(_emeraldOfferPanel, info.ShowEmeraldOffer);
    SetShown(_tournamentRewardGroup, info.TournamentFinished && info.MissionEndless);
    if (info.ShowEmeraldOffer) {
        if (Engine::UI::Button* emerald = _emeraldButton.Get()) {
            // Cleared first because every opening adds the listener again, and one click should
            // ask for one advert.
            emerald->onClick().RemoveAllListeners();
            emerald->onClick().AddListener([this] { ButtonOnClick(); });
        }
    }
    // Already true when the interstitial before the opening earned the bonus, so its groups show
    // from the start.
    SetShown(_bonusGroup, _adsShowed);
    SetShown(_emeraldBonusGroup, _adsShowed);
    SetText(_advertisingBonusGoldText, std::to_string(info.bonusCount));
    SetText(_bonusGoldText, std::to_string(info.bonusCount));
    ShowSubscriptionRecomendation(info.ShowSubscriptionRecomendation);
    // This must come after the two lines that show the groups by _adsShowed: SetShowedState turns
    // them on, and running earlier it would be followed by a second pass over the same state.
    if (info.AdvertisingSkiped) {
        SetShowedState();
    } else if (Engine::UI::Button* advertising = _advertisingButton.Get()) {
        advertising->onClick().RemoveAllListeners();
        advertising->onClick().AddListener([this] { ButtonOnClick(); });
    }
}

void MissionWinWindow::ShowExperience(const Game::MissionFinishedInfo& info) {
    // At the highest level there is no next goal, so the gained amount and the progress text give
    // way to the maximum text.
    if (info.ChangeLevelType == Game::ChangeLevelType::NoChangeMaxLevel) {
        SetObjectShown(_playerExpAddTitleText, false);
        SetObjectShown(_maxExpText, true);
        SetObjectShown(_playerExpText, false);
        SetSlider(_playerExpOldSlider, 0.0f);
        SetSlider(_playerExpNewSlider, 0.0f);
    } else {
        if (Engine::UI::LocalizedText* title = _playerExpAddTitleText.Get()) {
            title->sceneObject().SetActive(true);
            // Shows the gain alone: going from 40 to 90 experience gives 50.
            title->SetFormatArguments({std::to_string(info.ExperienceNew - info.ExperienceOld)});
        }
        SetObjectShown(_playerExpText, true);
        SetText(_playerExpText, ExperienceText(_playerExpFormat, info.ExperienceNew, info.TotalExpInNewLevel));
        SetObjectShown(_maxExpText, false);
        // A level without an experience need would divide by zero: its bar stays empty rather than NaN.
        const auto total = static_cast<float>(info.TotalExpInNewLevel);
        // Both values become floats before the division, as whole numbers would round a partly
        // filled bar down to 0. With 40 before, 90 now and 200 needed, the bar starts at 0.2 and
        // grows to 0.45.
        _endVal = total > 0.0f ? static_cast<float>(info.ExperienceNew) / total : 0.0f;
        const float start = total > 0.0f ? static_cast<float>(info.ExperienceOld) / total : 0.0f;
        // Both bars start at the old value. Only the new one is animated, so the part that grows
        // past the old bar is the gain.
        SetSlider(_playerExpOldSlider, start);
        SetSlider(_playerExpNewSlider, start);
    }
    // This switches the text component itself and leaves its object active, for a normal level
    // change as well as for one that reaches the maximum.
    if (Engine::UI::Text* levelUp = _playerLevelUPText.Get())
        levelUp->SetEnabled(info.ChangeLevelType == Game::ChangeLevelType::ChangeLevel ||
                            info.ChangeLevelType == Game::ChangeLevelType::ChangeToMaxLevel);
}

void MissionWinWindow::ShowChest(const Game::MissionFinishedInfo& info) {
    SetShown(_chestSlotTransform, info.Chest);
    // Without an icon source the image keeps whatever it showed before.
    if (info.ChestIcon)
        info.ChestIcon->IconSetter(_chestImage.Get());
    if (ChestInfoButton* chestInfo = _chestInfoButton.Get())
        chestInfo->SetInfo(info.ChestFillingInfo);
}

void MissionWinWindow::ShowCurrencies(const Game::MissionFinishedInfo& info) {
    // A raid lists its gold as a row among the other rewards, so the separate money container is
    // hidden for it.
    const bool raid = info.MissionType == ::Metagame::MissionType::Raid;
    if (Engine::SceneObject* money = _moneyContainer.Get())
        money->SetActive(!raid);
    SetText(_goldText, std::to_string(info.Gold));
    // Both sets are hidden before the raid branch, so a raid opened after a normal mission does
    // not keep that mission's slots.
    HideSlots(_eventRewardSlots);
    HideSlots(_tournamentRewardSlots);
    if (raid) {
        ShowRaidRewards(info);
        return;
    }
    SetObjectShown(_raidRewardScrollView, false);
    ShowSlots(_eventRewardSlots, info.EventReward);
    ShowSlots(_tournamentRewardSlots, info.TournamentReward);
}

// Gold first, then the event and tournament currencies, then the chest's items, each row a copy of the template.
void MissionWinWindow::ShowRaidRewards(const Game::MissionFinishedInfo& info) {
    Engine::UI::ScrollRect* scrollView = _raidRewardScrollView.Get();
    RewardRaidMissionSlot* rowTemplate = _rewardRaidMissionSlot.Get();
    // AddRaidRow uses these three without checks of its own, so they have to be settled before the
    // first row.
    if (!scrollView || !rowTemplate || !scrollView->content()) {
        Runtime::Log::Error("MissionWinWindow: the raid rewards need the scroll view, its content and a row template");
        return;
    }
    scrollView->sceneObject().SetActive(true);
    // Active while it is copied so that the rows come out visible; it is hidden again once the
    // last row is made.
    rowTemplate->sceneObject().SetActive(true);
    Engine::Transform* content = &scrollView->content()->sceneObject().transform();
    // Clears the rows of an earlier opening. Counting down keeps the remaining indices right even
    // if a child leaves the list at once, and the template is spared because it may sit in the
    // same content.
    for (int index = content->childCount() - 1; index >= 0; --index) {
        Engine::Transform* row = content->GetChild(index);
        if (&row->sceneObject() != &rowTemplate->sceneObject())
            Engine::Object::Destroy(&row->sceneObject());
    }

    std::vector<::Metagame::PriceCurrency> currencies;
    if (info.Gold > 0)
        currencies.emplace_back(::Metagame::CurrencyType::Gold, info.Gold);
    // The lists are joined without adding up equal currencies. Gold of 50, an event reward of 5
    // and a tournament reward of 3 in one same currency make three rows, not two.
    for (const ::Metagame::Price* reward : {&info.EventReward, &info.TournamentReward})
        std::ranges::copy(reward->Currencies(), std::back_inserter(currencies));
    for (const ::Metagame::PriceCurrency& currency : currencies) {
        const auto icon =
            std::ranges::find(_raidRewardSlotData, currency.GetCurrencyType(), &RaidRewardSlotData::CurrencyType);
        // A currency without an icon is logged but still gets its row, so the player sees the
        // amount without a picture.
        if (icon == _raidRewardSlotData.end())
            Runtime::Log::Error("MissionWinWindow: no raid row icon for the currency " +
                                Runtime::EnumName(currency.GetCurrencyType()));
        AddRaidRow(icon == _raidRewardSlotData.end() ? nullptr : icon->Sprite, currency.Count());
    }
    using Metagame::Windows::MainWindow::ChestWindow::ItemIcon;
    for (const ::Metagame::Inventory::OpenChestItemInfo& item : info.RaidChestItems.inventoryItems) {
        const auto icon = std::ranges::find(_itemInfos, item.ItemType, &ItemIcon::ItemType);
        if (icon == _itemInfos.end())
            Runtime::Log::Error("MissionWinWindow: no raid row icon for the item type " +
                                Runtime::EnumName(item.ItemType));
        // An item's row shows its AdditionalCount, and a missing icon is handled as it is for
        // currencies.
        AddRaidRow(icon == _itemInfos.end() ? nullptr : icon->Sprite, item.AdditionalCount);
    }
    rowTemplate->sceneObject().SetActive(false);
}

// Callable only after ShowRaidRewards has checked the template, the scroll view and its content,
// and while the template is active.
void MissionWinWindow::AddRaidRow(const Engine::UI::SpriteRef& sprite, std::int32_t amount) {
    RewardRaidMissionSlot* rowTemplate = _rewardRaidMissionSlot.Get();
    Engine::SceneObject* row = Engine::Object::Instantiate(
        &rowTemplate->sceneObject(), &_raidRewardScrollView.Get()->content()->sceneObject().transform());
    if (!row)
        return;
    if (auto* slot = row->GetComponent<RewardRaidMissionSlot>())
        slot->Refresh(sprite, amount);
}

void MissionWinWindow::Close() {
    BaseWindow::Close();
    if (Engine::UI::Image* background = _background.Get())
        background->SetRaycastTarget(false);
}

// Serves both the normal advert button and the emerald one. Unlike the interstitial, its callbacks
// leave _adsFinished alone, since no opening waits for them, and they warn the player when there
// is no connection or the advert fails.
void MissionWinWindow::ButtonOnClick() {
    // Once the bonus is given the offer is spent: a further advert would give nothing.
    if (!_adsInfo || _adsShowed)
        return;
    _advertisingAnalytics.Requested();
    _adsInfo->PlacementType = PlacementType::RewardedVideo;
    _adsInfo->StartAction = [this] { OnAdvertStarted(); };
    _adsInfo->NoInternetAction = [this] {
        _advertisingAnalytics.NoInternet();
        SetFaderVisible(false);
        OpenWarning(_noInternetWarningText);
    };
    _adsInfo->HasResultAction = [this](AdsShowResult result) {
        _advertisingAnalytics.HasResult(result);
        SetFaderVisible(false);
    };
    _adsInfo->SuccessAction = [this] { SetShowedState(); };
    _adsInfo->FailAction = [this] { OpenWarning(_warningText); };
    Utils::AdvertisingUtils::ShowAdsOrSurvey(_adsInfo);
}

// Both texts are wrapped as localised strings here, so callers pass terms; without a dialog the
// warning is dropped.
void MissionWinWindow::OpenWarning(const std::string& text) {
    if (Metagame::Windows::MainWindow::SimpleDialog* dialog = _simpleDialog.Get())
        dialog->Open(Metagame::LocalizedString(_titleWarningText), Metagame::LocalizedString(text));
}

void MissionWinWindow::SetShowedState() {
    // At most once per opening, whatever results arrive later.
    if (_adsShowed)
        return;
    // Set before the bonus is taken, so a callback that leads back here returns at once instead of
    // paying twice.
    _adsShowed = true;
    if (Engine::Animator* window = animator())
        window->SetBool("AdsShowed", true);
    SetShown(_bonusGroup, true);
    SetShown(_emeraldBonusGroup, true);
    SetShown(_emeraldAdvertisingGroup, false);
    // The result may come without a bonus action; the groups above still change.
    if (_takeGoldBonus)
        _takeGoldBonus();
}

// Picks the button's look by where the mission leads. Without an entry or a sprite for that
// direction, button and label both keep what they have.
void MissionWinWindow::SetToMapButton(Game::CompleteDirectionType directionType) {
    const auto state = std::ranges::find(_completeStates, directionType, &CompleteState::CompleteDirectionType);
    if (state == _completeStates.end() || !state->ButtonSprite)
        return;
    if (Engine::UI::Image* button = _toMapButton.Get()) {
        button->SetSprite(state->ButtonSprite);
        // Follows SetSprite because the size is meant to match the new sprite; the entry's scale
        // and offset are then applied on top.
        NativeSize::SetNativeSize(*button);
        button->sceneObject().transform().SetLocalScale(state->Scale);
        button->sceneObject().transform().SetLocalPosition(state->Offset);
    }
    if (Engine::UI::LocalizedText* label = _toMapText.Get())
        label->SetTerm(state->DirectioText);
}

void MissionWinWindow::ShowSubscriptionRecomendation(bool show) {
    _showSubscriptionRecomendation = show;
    SetShown(_subRecommendGroup, show);
    // The event is reported only when the recommendation is really shown, once for each filling of
    // the window.
    if (!show)
        return;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(Data::TarvexAnalytics::ShowSubscriptionRecomendationEvent))
        ->AddParam(Data::TarvexAnalytics::VersionParam, Data::TarvexAnalytics::AnalyticsVersion);
}

void MissionWinWindow::SetFaderVisible(bool value) {
    if (Metagame::IAdsFader* fader = _adsFader.Get())
        fader->SetVisible(value);
}

} // namespace UI::Elements
