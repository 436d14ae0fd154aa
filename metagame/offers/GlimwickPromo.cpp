/*
 * Runs a promotional offer page whose cards lead to a video, a slide show, a vote and an external
 * link. Card taps and the step views' completion events arrive over the event bus. Completion
 * events, and a return of focus after the link, end in GrantStep, which hands out a chest, marks
 * the step in the reward model and broadcasts the new progress. Separately, a coroutine waits for
 * the start steps to get past their story dialog, plays the introduction and opens the offer. Wire
 * must come before the rest, so Awake, OnCreate and OnConfigure each call it.
 */
#include "metagame/offers/GlimwickPromo.h"

#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/GlimwickPromoCard.h"
#include "metagame/offers/GlimwickRewardPromoModel.h"
#include "metagame/offers/GlimwickSlideShowShownEvent.h"
#include "metagame/offers/GlimwickSlideShowView.h"
#include "metagame/offers/GlimwickVideoView.h"
#include "metagame/offers/GlimwickVoteDoneEvent.h"
#include "metagame/offers/GlimwickVoteView.h"
#include "metagame/offers/InjectExtension.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersCanvas.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/ProgressChangedEvent.h"
#include "metagame/offers/PromoCardClickEvent.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/VideoWatchedEvent.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/chests/ChestUtils.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/models/Price.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "game/presentation/SoundManagerComponent.h"
#include "game/presentation/StoryDialog.h"
#include "game/tutorial/StartStepState.h"
#include "metagame/core/StartStepsController.h"
#include "platform/engine/Application.h"
#include "platform/engine/TextAsset.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "services/analytics/HalvoAnalytics.h"
#include "services/bundles/AssetBundleUtils.h"
#include "ui/metagame/IChestOpeningWindow.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace Metagame::Offers {

namespace {

// These names go out to analytics as they stand, so renaming one separates new reports from those
// already collected under it.
constexpr std::string_view OpenCrossPromoLinkEvent = "OpenCrossPromoLink";
constexpr std::string_view StepFinishedEvent = "GlimwickStepFinished";
constexpr std::string_view StepParam = "Step";

using Engine::Localization::LocalizationManager;
using Halvo::Game::Patterns::BusEvent;

} // namespace

GlimwickPromo::GlimwickPromo() = default;
GlimwickPromo::~GlimwickPromo() = default;

void GlimwickPromo::Awake() {
    OfferPage::Awake();
    Wire();
}

// Pages are made under a hidden root, where Awake waits for the first showing, while the carousel's hooks run at
// once: whichever comes first wires the page.
void GlimwickPromo::Wire() {
    if (_wired)
        return;
    // Set before the work below, so that a call arriving while the children are being injected
    // returns at once.
    _wired = true;
    // Comes before the first SendProgress, so that children which take the bus through Inject are
    // already subscribed when progress goes out.
    InjectExtension::InjectChildren(this, eventBus());
    _services.offersCanvas = GetComponentInParent<OffersCanvas>(true);
    _services.offersController = GetComponentInParent<OffersController>(true);
    _services.globalData = Data::GlobalData::instance();
    // The introduction, SendProgress and GrantStep ask the model what was already shown or
    // received, so it is loaded before any of them can run.
    if (GlimwickRewardPromoModel* model = _rewardPromoModel.Get())
        model->Load();
    if (GlimwickVideoView* video = _promoVideoView.Get())
        video->sceneObject().SetActive(false);
    // eventBus() must be set by the first Wire: without a bus nothing is subscribed, and later
    // calls stop at the _wired check.
    SubscribeEvents(true);
}

// Both kinds of subscription hold a bare pointer to the page, the bus handlers and the start-steps
// lambda alike, so both must go before the page does.
void GlimwickPromo::OnDestroy() {
    SubscribeEvents(false);
    _services.storyDialogFinished.Reset();
}

// Adds or removes the page's four bus handlers. Asking for the state already in force does
// nothing, so OnDestroy on a page that never subscribed is harmless, and a repeated subscribe
// cannot double a handler and with it a reward attempt.
void GlimwickPromo::SubscribeEvents(bool subscribe) {
    Halvo::Game::Patterns::IEventBus* bus = eventBus();
    if (!bus || subscribe == _subscribed)
        return;
    _subscribed = subscribe;
    // Handlers are bound afresh on each call, also for removal. An id and method subscribed below
    // must therefore appear as the same pair in the other branch, or the handler stays on the bus.
    const auto card = BusEvent<PromoCardClickEvent>::Bind(this, &GlimwickPromo::OnCardClick);
    const auto video = BusEvent<VideoWatchedEvent>::Bind(this, &GlimwickPromo::OnVideoWatched);
    const auto slides = BusEvent<GlimwickSlideShowShownEvent>::Bind(this, &GlimwickPromo::OnSlideShowShown);
    const auto vote = BusEvent<GlimwickVoteDoneEvent>::Bind(this, &GlimwickPromo::OnVoteDone);
    if (subscribe) {
        bus->Subscribe(GlimwickPromoCard::GlimwickPromoCardClickEventId, card);
        bus->Subscribe(GlimwickVideoView::VideoWatched, video);
        bus->Subscribe(GlimwickSlideShowView::GlimwickSlideShowShown, slides);
        bus->Subscribe(GlimwickVoteView::GlimwickVoteDone, vote);
    } else {
        bus->UnSubscribe(GlimwickPromoCard::GlimwickPromoCardClickEventId, card);
        bus->UnSubscribe(GlimwickVideoView::VideoWatched, video);
        bus->UnSubscribe(GlimwickSlideShowView::GlimwickSlideShowShown, slides);
        bus->UnSubscribe(GlimwickVoteView::GlimwickVoteDone, vote);
    }
}

void GlimwickPromo::Inject(UI::Metagame::Windows::MainWindow::IChestOpeningWindow* chestOpeningWindow) {
    _services.chestOpeningWindow = chestOpeningWindow;
}

void GlimwickPromo::Inject(UI::StoryDialog::StoryDialog* storyDialog) {
    _services.storyDialog = storyDialog;
}

void GlimwickPromo::Inject(StartStepsController* startStepsController) {
    _services.startStepsController = startStepsController;
    // Drops the subscription to an earlier controller, also when the new one is null.
    _services.storyDialogFinished.Reset();
    if (!startStepsController)
        return;
    // The flag is never cleared again, so one finished dialog is enough for the page's whole life.
    // Reset comes last in the lambda because it drops the very subscription the lambda belongs to.
    _services.storyDialogFinished = startStepsController->StoryDialogFinished.SubscribeScoped([this] {
        _storyDialogFinished = true;
        _services.storyDialogFinished.Reset();
    });
}

// Call this before the page is wired: Wire loads the model only once, so a model set later is not
// loaded by the page.
void GlimwickPromo::SetParts(MetagameTablesData::MetagameData* metagameData, GlimwickRewardPromoModel* rewardPromoModel,
                             GlimwickVideoView* video, GlimwickSlideShowView* slideShow, GlimwickVoteView* vote) {
    _metagameData = metagameData;
    _rewardPromoModel = rewardPromoModel;
    _promoVideoView = video;
    _slideShowView = slideShow;
    _voteView = vote;
}

void GlimwickPromo::OnCreate(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    Wire();
    _rewards.clear();
    // Only the values are kept, in the order of the row's config, because GrantStep picks a chest
    // by position. With two values, positions 0 and 1 have a chest and a step numbered 2 or higher
    // has none. A missing offer or model leaves the list empty.
    if (runtimeOffer && runtimeOffer->model)
        for (const auto& pair : runtimeOffer->model->config().config)
            _rewards.push_back(pair.value);
    _offer = runtimeOffer;
    // The injected progress wins; the global data root is the fallback. With neither, the mission
    // counts as unfinished and OnCreate starts nothing.
    const GameProgressModel* progress = _services.gameProgress;
    if (!progress)
        if (Data::GlobalData* root = _services.globalData.Get())
            progress = root->GetGameProgress();
    const bool missionFinished =
        progress && std::find(progress->StorylineFinishedMissions.begin(), progress->StorylineFinishedMissions.end(),
                              IntroductionMission) != progress->StorylineFinishedMissions.end();
    const bool isNew = runtimeOffer && runtimeOffer->user && runtimeOffer->user->isNew;
    // For a new offer the introduction starts at creation, without waiting for the player to open
    // the page.
    if (missionFinished && isNew)
        StartIntroductionAbove();
}

void GlimwickPromo::OnConfigure(const std::shared_ptr<RuntimeOffer>&) {
    Wire();
    CloseStepViews();
    ShowPromoObjects();
    // Cards and the progress bar change only when this event arrives, so each showing sends the
    // current state again.
    SendProgress();
    // An introduction started by OnCreate or an earlier showing may still be waiting or playing; a
    // second one would compete with it for the dialog.
    if (_waitingRoutine.isRunning())
        return;
    // A page shown while still parked under the hidden root cannot run routines yet.
    if (sceneObject().activeInHierarchy())
        StartIntroduction(*this);
    else
        StartIntroductionAbove();
}

// The handle kept here is what OnConfigure and introductionRunning() check, so the introduction
// should be started through this method, whatever its host.
void GlimwickPromo::StartIntroduction(Engine::Component& host) {
    _waitingRoutine = host.StartCoroutine(IntroductionRoutine());
}

// On the canvas the introduction also waits while the page is hidden (a hidden page stops its routines); a scene
// without one runs it on the controller above the page.
void GlimwickPromo::StartIntroductionAbove() {
    if (OffersCanvas* canvas = _services.offersCanvas.Get())
        StartIntroduction(*canvas);
    else if (OffersController* controller = _services.offersController.Get())
        StartIntroduction(*controller);
}

// The start steps may have passed the story dialog before the page listened, or without raising the event (a visit
// back from a raid): that counts as finished too.
bool GlimwickPromo::IntroductionCanStart() const {
    const UI::StoryDialog::StoryDialog* dialog = _services.storyDialog.Get();
    // A missing dialog counts as not ready, not as an error, so the routine goes on polling. A
    // dialog already on screen postpones the introduction until it is gone.
    if (!dialog || dialog->HasDialog())
        return false;
    const StartStepsController* steps = _services.startStepsController;
    return _storyDialogFinished || (steps && steps->IsGameLoadingStateFinish(StartStepState::StoryDialog));
}

// Waits until the dialog may start, loads the script, plays it and stays alive until it ends.
// Members are reached through `this`, so self has to be checked after each co_await before any of
// them is touched.
Engine::Routine GlimwickPromo::IntroductionRoutine() {
    // The routine may run on the canvas: the page can go first.
    const Engine::ObjectRef<GlimwickPromo> self = this;
    {
        // The raw model pointer is confined to this block, so it cannot be used after a wait
        // during which the model may have been destroyed.
        const GlimwickRewardPromoModel* model = _rewardPromoModel.Get();
        if (!model || model->dialogShown())
            co_return;
    }
    while (!IntroductionCanStart()) {
        co_await Engine::NextFrame{};
        if (!self)
            co_return;
    }

    // The load callback writes to this local by reference. It stays valid because the coroutine
    // awaits the load before moving on.
    Engine::TextAsset* story = nullptr;
    Engine::Routine load = MetagameTablesData::MetagameData::LoadAssetAsyncFromAssetBandle<Engine::TextAsset>(
        AssetBundles::AssetBundleUtils::GetStoryDialogAssetBundle(),
        AssetBundles::AssetBundleUtils::StoryDialogAssetName(_dialogAsset),
        [&story](Engine::TextAsset* asset) { story = asset; });
    co_await std::move(load);
    if (!self)
        co_return;
    // Fetched only after the load, since the dialog seen by IntroductionCanStart may have gone in
    // the meantime.
    UI::StoryDialog::StoryDialog* dialog = _services.storyDialog.Get();
    if (!story || !dialog) {
        // Returning here leaves the dialog unmarked in the model, so the next showing tries the
        // introduction again.
        Runtime::Log::Error("GlimwickPromo: the introduction '" + _dialogAsset +
                            "' is not in the package \"story_dialogs\"; it is not played");
        co_return;
    }

    // Shared with the finish callback, which the dialog may call after this coroutine and its
    // locals are gone.
    const auto finished = std::make_shared<bool>(false);
    // The value callbacks hold their own reference to the data root instead of the page, so story
    // values are still read and written if the page goes during the dialog.
    const Engine::ObjectRef<Data::GlobalData> root = _services.globalData;
    // The canvas is switched off for the dialog and back on in the finish callback.
    if (OffersCanvas* canvas = _services.offersCanvas.Get())
        canvas->SetState(false);
    dialog->StartDialog(
        *story,
        [root](const std::string& name, std::int32_t value) {
            if (Data::GlobalData* data = root.Get())
                data->SetStorylineValue(name, value);
        },
        [root](const std::string& name) {
            Data::GlobalData* data = root.Get();
            // Without the data root, story variables read as 0.
            return data ? data->GetStorylineValue(name) : 0;
        },
        [self, finished] {
            *finished = true;
            GlimwickPromo* page = self.Get();
            if (!page)
                return;
            if (OffersCanvas* canvas = page->_services.offersCanvas.Get())
                canvas->SetState(true);
            // Marked before the offer is opened, so that an introduction started by a later
            // showing ends at its first check.
            if (GlimwickRewardPromoModel* model = page->_rewardPromoModel.Get())
                model->SetDialogShown();
            if (OffersController* controller = page->_services.offersController.Get())
                controller->ForceOpenOffer(page->_offer);
        },
        [] {});
    // Held until the dialog ends, so that a showing meanwhile does not start a second one.
    while (!*finished) {
        co_await Engine::NextFrame{};
        if (!self)
            co_return;
    }
}

// Only hides the views. It grants nothing, so leaving a step halfway does not count as finishing
// it.
void GlimwickPromo::CloseStepViews() {
    if (GlimwickVideoView* video = _promoVideoView.Get())
        video->sceneObject().SetActive(false);
    if (GlimwickSlideShowView* slides = _slideShowView.Get())
        slides->sceneObject().SetActive(false);
    if (GlimwickVoteView* vote = _voteView.Get())
        vote->sceneObject().SetActive(false);
}

void GlimwickPromo::ShowPromoObjects() {
    SetActive(_bottomTextContainer, true);
    SetActive(_progressView, true);
    SetActive(_cardsContainer, true);
    SetActive(_closeButton, false);
    SetActive(_pinImage, false);
    SetActive(_closePromoButton, true);
    // Has to come after the pin is hidden above, because it may show the pin and record that as
    // done. The other way round, the pin would be used up without being seen.
    RefreshBottomText();
}

// Swaps the page's two close buttons: _closeButton belongs to an open step, _closePromoButton to
// the card view. The pin is left as it is.
void GlimwickPromo::HidePromoObjects() {
    SetActive(_closeButton, true);
    SetActive(_cardsContainer, false);
    SetActive(_bottomTextContainer, false);
    SetActive(_progressView, false);
    SetActive(_closePromoButton, false);
}

// An empty or destroyed reference is skipped, so a template may leave out any of these objects.
void GlimwickPromo::SetActive(const Engine::ObjectRef<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* live = object.Get())
        live->SetActive(active);
}

void GlimwickPromo::EnterDefaultState() {
    CloseStepViews();
    ShowPromoObjects();
}

void GlimwickPromo::ClosePromo() {
    if (OffersController* controller = _services.offersController.Get())
        controller->CloseWindow();
}

void GlimwickPromo::PlayVideo() {
    GlimwickVideoView* video = _promoVideoView.Get();
    // Leaves before the audio is paused, because only OnVideoWatched resumes it and no such event
    // would follow.
    if (!video)
        return;
    // The view was hidden by Wire or CloseStepViews, so it is activated before playback is asked
    // for.
    video->sceneObject().SetActive(true);
    if (Sound::SoundManagerComponent* sound = Sound::SoundManagerComponent::Instance())
        sound->PauseCurrentAudio();
    video->PlayVideo();
}

void GlimwickPromo::ShowSlideShow() {
    if (GlimwickSlideShowView* slides = _slideShowView.Get())
        slides->sceneObject().SetActive(true);
    HidePromoObjects();
}

void GlimwickPromo::ShowVote() {
    HidePromoObjects();
    if (GlimwickVoteView* vote = _voteView.Get())
        vote->sceneObject().SetActive(true);
}

void GlimwickPromo::OpenGlimwickUrl() {
    Engine::Application::OpenURL(_glimwickUrl);
}

void GlimwickPromo::OnCardClick(const PromoCardClickEvent& e) {
    // Starts from the plain card view, so a step left open cannot remain under the next one.
    CloseStepViews();
    ShowPromoObjects();
    switch (e.GlimwickCardType) {
    case GlimwickRewardType::Video:
        PlayVideo();
        return;
    case GlimwickRewardType::SlideShow:
        ShowSlideShow();
        return;
    case GlimwickRewardType::Vote:
        ShowVote();
        return;
    case GlimwickRewardType::OpenUrl: {
        using Data::TarvexAnalytics;
        // Set before the link opens, because OnApplicationFocus rewards the step only when it
        // finds this flag on the player's return.
        _linkPressed = true;
        Halvo::Analytics::HalvoAnalytics::facade()
            .Report(std::string(OpenCrossPromoLinkEvent))
            ->AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
        OpenGlimwickUrl();
        return;
    }
    }
    // Each case above returns, so this is reached only by a value that matches none of them.
    Runtime::Log::Error("Invalid card type clicked");
}

void GlimwickPromo::OnVideoWatched(const VideoWatchedEvent&) {
    if (Sound::SoundManagerComponent* sound = Sound::SoundManagerComponent::Instance())
        sound->UnPauseAudio();
    CloseStepViews();
    ShowPromoObjects();
    // Granted after ShowPromoObjects, which hides the pin: if this step completes the set,
    // RefreshBottomText shows the pin and nothing here hides it again.
    GrantStep(GlimwickRewardType::Video);
}

// Grants the step while the slide show is still open; unlike the video, the view is not closed
// here.
void GlimwickPromo::OnSlideShowShown(const GlimwickSlideShowShownEvent&) {
    GrantStep(GlimwickRewardType::SlideShow);
}

void GlimwickPromo::OnVoteDone(const GlimwickVoteDoneEvent&) {
    GrantStep(GlimwickRewardType::Vote);
}

// Coming back from the link is what the link step rewards.
void GlimwickPromo::OnApplicationFocus(bool focused) {
    const GlimwickRewardPromoModel* model = _rewardPromoModel.Get();
    // Losing focus and returning without having pressed the link are both ignored, as is a link
    // step already rewarded.
    if (!focused || !_linkPressed || !model || model->IsReceived(GlimwickRewardType::OpenUrl))
        return;
    GrantStep(GlimwickRewardType::OpenUrl);
    // Cleared whatever GrantStep did, so a further attempt needs a new press of the link.
    _linkPressed = false;
}

// Checks everything first, then shows the chest, credits it, marks the step and announces it. The
// early returns come before any of these changes, so a step that fails a check stays unreceived
// and can be tried again.
void GlimwickPromo::GrantStep(GlimwickRewardType type) {
    // The scope lives until the method returns; when TryBegin gives none, nothing is granted.
    std::optional<PageFlowGuard::Scope> flow = _flowGuard.TryBegin();
    GlimwickRewardPromoModel* model = _rewardPromoModel.Get();
    if (!flow || !model || model->IsReceived(type))
        return;
    // The enum's numeric value is the chest's position, so reordering GlimwickRewardType or the
    // row's config changes which chest a step gives. With three chests, values 0 to 2 pass the
    // check below.
    const auto index = static_cast<std::size_t>(type);
    const std::string step = Runtime::EnumName(type);
    if (index >= _rewards.size()) {
        Runtime::Log::Error("GlimwickPromo: the offer row names " + std::to_string(_rewards.size()) +
                            " chests, none for the step " + step + "; the step is not rewarded");
        return;
    }
    // The fallback is stored in the field, so later grants reuse it.
    if (!_metagameData)
        _metagameData = GlobalTables();
    const MetagameTablesData::MetagameData* tables = _metagameData.Get();
    Inventory::Inventory* inventory = _services.inventory;
    if (!tables || !inventory) {
        Runtime::Log::Error("GlimwickPromo: no tables or inventory for the chest of the step " + step +
                            "; the step is not rewarded");
        return;
    }
    // One generated set goes to both the window and the inventory, so the player is credited with
    // the items shown. Generating it twice could give different contents.
    auto set = std::make_shared<Inventory::InventoryItemSet>();
    Chests::ChestUtils::GenerateChestItemSet(*tables, *inventory, _rewards[index], *set);
    // The window is optional: without it the items are still credited below.
    if (auto* window = _services.chestOpeningWindow.Get())
        window->Open(set);
    inventory->OpenStoreChestItems(Price{}, *set,
                                   MetagameTablesData::InventoryItems::ChangeAmountReason::GlimwickPromoOffer);
    // Must precede SendProgress, which reads the model; otherwise the cards and the bar would show
    // the state before this reward.
    model->TakeReward(type);
    SendProgress();
    // Both branches make the same two calls and differ only in order: the video step is reported
    // before the text and pin change, the others after.
    if (type == GlimwickRewardType::Video) {
        ReportStepFinished(type);
        RefreshBottomText();
    } else {
        RefreshBottomText();
        ReportStepFinished(type);
    }
}

// Sends the whole state, percentage and received steps, not just the change, so a receiver needs
// no memory of earlier events.
void GlimwickPromo::SendProgress() {
    const GlimwickRewardPromoModel* model = _rewardPromoModel.Get();
    Halvo::Game::Patterns::IEventBus* bus = eventBus();
    if (!model || !bus)
        return;
    bus->Send(ProgressChanged, ProgressChangedEvent{model->GetProgress(), model->received()});
}

void GlimwickPromo::RefreshBottomText() {
    GlimwickRewardPromoModel* model = _rewardPromoModel.Get();
    if (!model)
        return;
    // At 75, for example, the not-collected text is set and the pin is left alone; at exactly 100
    // the collected text is set and the pin may appear.
    const bool collected = model->GetProgress() == 100;
    if (Engine::UI::Text* text = _bottomText.Get()) {
        if (collected) {
            const std::array<std::string, 1> arguments{model->voteCharacter()};
            text->SetText(Runtime::FormatDataText(LocalizationManager::GetTranslation(_collectedBottonText), arguments,
                                                  _collectedBottonText));
        } else {
            text->SetText(LocalizationManager::GetTranslation(_notCollectedBottomText));
        }
    }
    // The model remembers that the pin was shown, so a second refresh at 100 updates the text but
    // does not bring the pin back.
    if (collected && !model->crossPromoPinShown()) {
        SetActive(_pinImage, true);
        model->SetCrossPromoPinShown();
    }
}

// GrantStep calls this only after TakeReward, so repeating a step that was already rewarded sends
// no second report.
void GlimwickPromo::ReportStepFinished(GlimwickRewardType type) const {
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(StepFinishedEvent))
        ->AddParam(StepParam, Runtime::EnumName(type))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace Metagame::Offers
