/*
 * Fills the screen of a lost mission and runs its adverts. Open resets and fills the item offer
 * first, then shows the window, binds the ways out and may ask for an interstitial. Rewarded and
 * interstitial requests both go through RequestAdvert, which refills one shared record of
 * callbacks. A success from either, or a skipped advert, ends in SetShowedState, which hands out
 * the actions InitItemsRevert collected, guarded by _itemsReverted.
 */
#include "game/presentation/MissionFailWindow.h"

#include "ui/utils/AdvertisingUtils.h"

#include "services/ads/AdsShowResult.h"

#include "platform/runtime/Log.h"

#include <utility>

namespace UI::Elements {

namespace {

void SetVisible(Engine::Transform* transform, bool visible) {
    if (transform)
        transform->sceneObject().SetActive(visible);
}

} // namespace

MissionFailWindow::MissionFailWindow()
    : _adsInfo(std::make_shared<Utils::AdvertisingInfo>()) {}

void MissionFailWindow::OnDestroy() {
    _adsInfo->Cleanup();
    BaseWindow::OnDestroy();
}

void MissionFailWindow::Open(Assets::Sources::Game::Utilites::MissionFailViewInfo itemsRevertInfo,
                             Runtime::Delegate<void()> openFinishWindow, ChangeScene changeScene) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_startAnimationTrigger);
    InitItemsRevert(itemsRevertInfo);
    BaseWindow::Open();

    using Game::NavigationMapType;
    BindChoice(_toMap.Get(), NavigationMapType::ToMap, changeScene);
    BindChoice(_toLaboratory.Get(), NavigationMapType::Laboratory, changeScene);
    BindChoice(_toSmithy.Get(), NavigationMapType::Smithy, changeScene);
    BindChoice(_toHelpers.Get(), NavigationMapType::Helpers, changeScene);
    BindChoice(_toTournament.Get(), NavigationMapType::GameTournament, changeScene);
    BindChoice(_restart.Get(), NavigationMapType::Restart, changeScene);
    // The map and tournament buttons replace each other, so one of the two is offered in either
    // mode.
    if (Engine::UI::Button* toMap = _toMap.Get())
        toMap->sceneObject().SetActive(!itemsRevertInfo.IsTournamentMode);
    if (Engine::UI::Button* toTournament = _toTournament.Get())
        toTournament->sceneObject().SetActive(itemsRevertInfo.IsTournamentMode);
    SetVisible(_subRecommendGroup.Get(), itemsRevertInfo.ShowSubscriptionRecomendation);

    if (openFinishWindow)
        openFinishWindow();
    // Asked for last: a success runs SetShowedState, which needs the list InitItemsRevert has
    // filled and would otherwise return with nothing given.
    if (itemsRevertInfo.NeedShowInterstitialAds)
        ShowInterstitialAds();
}

void MissionFailWindow::BindChoice(Engine::UI::Button* button, Game::NavigationMapType type,
                                   const ChangeScene& changeScene) {
    if (!button)
        return;
    // Earlier listeners go first, so opening the window again does not make one click change the
    // scene twice.
    button->onClick().RemoveAllListeners();
    if (!changeScene) {
        Runtime::Log::Error("MissionFailWindow '" + name() +
                            "': opened without a scene change; its way-out buttons do nothing. Pass the hero's "
                            "scene change");
        return;
    }
    // The delegate is captured by value because the handler outlives the Open call that passed it.
    button->onClick().AddListener([changeScene, type] { changeScene(type); });
}

void MissionFailWindow::InitItemsRevert(const Assets::Sources::Game::Utilites::MissionFailViewInfo& info) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(_revertAnimationBool, false);
    SetVisible(_revertingItemGroup.Get(), false);
    if (Engine::SceneObject* effects = _chestEffects.Get())
        effects->SetActive(false);
    SetVisible(_revertedItemGroup.Get(), false);
    // A new offer each opening: what an earlier one offered, or gave back, is gone.
    _revertItems.clear();
    _itemsReverted = false;
    if (Engine::UI::Button* revert = _revert.Get())
        revert->onClick().RemoveAllListeners();

    // The list stays empty on this path, so a finished interstitial gives nothing back either.
    if (!info.AdvertisingEnable || info.ItemRevertInfos.empty())
        return;
    // Only offers with a slot are collected, so what is shown is what is given back. With 3 slots,
    // 2 offers hide the last slot, while 5 offers use the first 3.
    for (std::size_t i = 0; i < _itemSlots.size(); ++i) {
        RevertItemSlot& slot = _itemSlots[i];
        const bool used = i < info.ItemRevertInfos.size();
        slot.SetVisible(used);
        if (!used)
            continue;
        slot.SetInfo(_format, info.ItemRevertInfos[i]);
        _revertItems.push_back(info.ItemRevertInfos[i].RevertAction);
    }
    // With an interstitial due, the offer's button and group stay off; the items come back through
    // that advert's success.
    if (info.NeedShowInterstitialAds)
        return;

    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(_revertAnimationBool, true);
    SetVisible(_revertingItemGroup.Get(), true);
    if (Engine::SceneObject* effects = _chestEffects.Get())
        effects->SetActive(true);
    // No advert has to be watched here, so the items are given back during the opening itself and
    // the button gets no listener.
    if (info.AdvertisingSkip) {
        SetShowedState();
        return;
    }
    if (Engine::UI::Button* revert = _revert.Get())
        revert->onClick().AddListener([this] { ButtonOnClick(); });
}

void MissionFailWindow::SetShowedState() {
    if (_itemsReverted || _revertItems.empty())
        return;
    // Set before the actions run, so a call that comes back here from one of them cannot give the
    // items twice.
    _itemsReverted = true;
    if (Engine::UI::Button* revert = _revert.Get())
        revert->onClick().RemoveAllListeners();
    SetVisible(_revertingItemGroup.Get(), false);
    if (Engine::SceneObject* effects = _chestEffects.Get())
        effects->SetActive(false);
    SetVisible(_revertedItemGroup.Get(), true);
    // An offer may carry an empty action, which is skipped.
    for (const std::function<void()>& revertItem : _revertItems)
        if (revertItem)
            revertItem();
}

void MissionFailWindow::ButtonOnClick() {
    if (_itemsReverted)
        return;
    RequestAdvert(Halvo::Ads::PlacementType::RewardedVideo, true);
}

void MissionFailWindow::ShowInterstitialAds() {
    RequestAdvert(Halvo::Ads::PlacementType::Interstitial, false);
}

void MissionFailWindow::RequestAdvert(Halvo::Ads::PlacementType placement, bool dialogs) {
    _adsAnalytics.Requested();
    // The window outlives none of its requests: OnDestroy cleans the record, so `this` holds in every callback.
    Utils::AdvertisingInfo& info = *_adsInfo;
    info.PlacementType = placement;
    info.StartAction = [this] {
        SetFaderVisible(true);
        _adsAnalytics.Started();
    };
    // Both this and HasResultAction lower the fader raised by StartAction, so the screen is not
    // left covered after either answer.
    info.NoInternetAction = [this, dialogs] {
        _adsAnalytics.NoInternet();
        SetFaderVisible(false);
        if (dialogs)
            ShowWarning(_noInternetWarningText);
    };
    info.HasResultAction = [this](Halvo::Ads::AdsShowResult result) {
        _adsAnalytics.HasResult(result);
        SetFaderVisible(false);
    };
    info.SuccessAction = [this] { SetShowedState(); };
    // The record is reused, so the warning of an earlier rewarded request must be cleared before
    // an interstitial.
    info.FailAction = nullptr;
    if (dialogs)
        info.FailAction = [this] { ShowWarning(_warningText); };
    Utils::AdvertisingUtils::ShowAdsOrSurvey(_adsInfo);
}

void MissionFailWindow::ShowWarning(const std::string& text) {
    if (auto* dialog = _simpleDialog.Get())
        dialog->Open(_titleWarningText, text);
    else
        Runtime::Log::Error("MissionFailWindow '" + name() + "': no dialog to warn in ('" + text + "')");
}

void MissionFailWindow::SetFaderVisible(bool value) {
    if (Metagame::IAdsFader* fader = _adsFader.Get())
        fader->SetVisible(value);
}

Engine::Routine MissionFailWindow::OpenWindow() {
    for (const AnimStep& step : _openAnims) {
        for (const auto& anim : step.Anims)
            if (Engine::Tween::TweenAnimation* animation = anim.Get()) {
                animation->Rewind();
                animation->Play();
            }
        // A step without animations takes no time, and this check also keeps front() off an empty
        // list.
        if (step.Anims.empty())
            continue;
        const Engine::Tween::TweenAnimation* first = step.Anims.front().Get();
        if (first)
            co_await Engine::WaitForSecondsRealtime{first->settings().duration + first->settings().delay};
    }
}

} // namespace UI::Elements
