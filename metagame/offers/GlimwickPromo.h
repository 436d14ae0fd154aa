#pragma once

#include "metagame/offers/GlimwickRewardType.h"
#include "metagame/offers/OfferPage.h"
#include "metagame/offers/PageFlowGuard.h"

#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Data {
class GlobalData;
}
namespace Metagame {
class GameProgressModel;
class StartStepsController;
} // namespace Metagame
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}
namespace UI::Metagame::Windows::MainWindow {
class IChestOpeningWindow;
}
namespace UI::StoryDialog {
class StoryDialog;
}

namespace Metagame::Offers {

class GlimwickRewardPromoModel;
class GlimwickSlideShowView;
class GlimwickVideoView;
class GlimwickVoteView;
class OffersCanvas;
class OffersController;
struct GlimwickSlideShowShownEvent;
struct GlimwickVoteDoneEvent;
struct PromoCardClickEvent;
struct VideoWatchedEvent;

// The cross-promotion page: four cards, one per step (watch the video, leaf through the slides, vote, open the
// sibling app's link), each rewarded once with the chest the offer row names for it. The first visit after the
// introduction's mission plays a story dialog and then opens the offer.
//
// The introduction's script is `_dialogAsset`, a dialog of the story package, loaded when it starts: the story
// dialog unloads that package after every dialog. Without `_metagameData` set, the page reads the chests from the
// global data root's tables.
class GlimwickPromo
    : public OfferPage,
      public Halvo::Game::Patterns::Injectors::IInject<Inventory::Inventory*>,
      public Halvo::Game::Patterns::Injectors::IInject<GameProgressModel*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Metagame::Windows::MainWindow::IChestOpeningWindow*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::StoryDialog::StoryDialog*>,
      public Halvo::Game::Patterns::Injectors::IInject<StartStepsController*> {
public:
    static constexpr std::string_view ProgressChanged = "Glim_Wick_Promo_Progress_Changed";
    // The story mission after which the introduction plays.
    static constexpr std::string_view IntroductionMission = "01_009_Mission";

    GlimwickPromo();
    ~GlimwickPromo() override;

    void OnCreate(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    // An introduction started here ends when the page is discarded; the next showing starts it again.
    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;

    void Inject(Inventory::Inventory* inventory) override { _services.inventory = inventory; }
    void Inject(GameProgressModel* gameProgressModel) override { _services.gameProgress = gameProgressModel; }
    void Inject(UI::Metagame::Windows::MainWindow::IChestOpeningWindow* chestOpeningWindow) override;
    void Inject(UI::StoryDialog::StoryDialog* storyDialog) override;
    // Listens for the start steps' story dialog to finish, once.
    void Inject(StartStepsController* startStepsController) override;

    // Back from a step to the cards.
    void EnterDefaultState();
    // Hides the offers window.
    void ClosePromo();
    void PlayVideo();
    void ShowSlideShow();
    void ShowVote();
    void OnLinkPressed() { _linkPressed = true; }
    void OpenGlimwickUrl();

    const std::vector<std::string>& rewards() const { return _rewards; }
    bool linkPressed() const { return _linkPressed; }
    bool introductionRunning() const { return _waitingRoutine.isRunning(); }

    // Code-set parts: the tables and the step views.
    void SetParts(MetagameTablesData::MetagameData* metagameData, GlimwickRewardPromoModel* rewardPromoModel,
                  GlimwickVideoView* video, GlimwickSlideShowView* slideShow, GlimwickVoteView* vote);

    HALVO_FIELDS_DERIVED(GlimwickPromo, OfferPage, HALVO_FIELD(_metagameData, "_metagameData"),
                         HALVO_FIELD(_rewardPromoModel, "_rewardPromoModel"),
                         HALVO_FIELD(_promoVideoView, "_promoVideoView"), HALVO_FIELD(_slideShowView, "_slideShowView"),
                         HALVO_FIELD(_voteView, "_voteView"), HALVO_FIELD(_bottomTextContainer, "_bottomTextContainer"),
                         HALVO_FIELD(_progressView, "_progressView"), HALVO_FIELD(_cardsContainer, "_cardsContainer"),
                         HALVO_FIELD(_closeButton, "_closeButton"), HALVO_FIELD(_closePromoButton, "_closePromoButton"),
                         HALVO_FIELD(_pinImage, "_pinImage"),
                         HALVO_FIELD(_notCollectedBottomText, "_notCollectedBottomText"),
                         HALVO_FIELD(_collectedBottonText, "_collectedBottonText"),
                         HALVO_FIELD(_bottomText, "_bottomText"), HALVO_FIELD(_dialogAsset, "_dialogAsset"),
                         HALVO_FIELD(_glimwickUrl, "_glimwickUrl"))

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    // What the injector and the parents hand the page.
    struct Services {
        Engine::InterfaceRef<UI::Metagame::Windows::MainWindow::IChestOpeningWindow> chestOpeningWindow;
        Inventory::Inventory* inventory = nullptr;
        GameProgressModel* gameProgress = nullptr;
        Engine::ObjectRef<UI::StoryDialog::StoryDialog> storyDialog;
        StartStepsController* startStepsController = nullptr;
        Runtime::ScopedSubscription storyDialogFinished;
        Engine::ObjectRef<OffersCanvas> offersCanvas;
        Engine::ObjectRef<OffersController> offersController;
        Engine::ObjectRef<Data::GlobalData> globalData;
    };

    void OnCardClick(const PromoCardClickEvent& e);
    void OnVideoWatched(const VideoWatchedEvent& e);
    void OnSlideShowShown(const GlimwickSlideShowShownEvent& e);
    void OnVoteDone(const GlimwickVoteDoneEvent& e);
    void SubscribeEvents(bool subscribe);
    void Wire();

    // The step's chest, once: into the chest-opening window and the inventory.
    void GrantStep(GlimwickRewardType type);
    void SendProgress();
    void RefreshBottomText();
    void ReportStepFinished(GlimwickRewardType type) const;

    void CloseStepViews();
    void ShowPromoObjects();
    void HidePromoObjects();
    static void SetActive(const Engine::ObjectRef<Engine::SceneObject>& object, bool active);

    bool IntroductionCanStart() const;
    Engine::Routine IntroductionRoutine();
    void StartIntroduction(Engine::Component& host);
    void StartIntroductionAbove();

    // Set in the page template.
    Engine::ObjectRef<MetagameTablesData::MetagameData> _metagameData;
    Engine::ObjectRef<GlimwickRewardPromoModel> _rewardPromoModel;
    Engine::ObjectRef<GlimwickVideoView> _promoVideoView;
    Engine::ObjectRef<GlimwickSlideShowView> _slideShowView;
    Engine::ObjectRef<GlimwickVoteView> _voteView;
    Engine::ObjectRef<Engine::SceneObject> _bottomTextContainer;
    Engine::ObjectRef<Engine::SceneObject> _progressView;
    Engine::ObjectRef<Engine::SceneObject> _cardsContainer;
    Engine::ObjectRef<Engine::SceneObject> _closeButton;
    Engine::ObjectRef<Engine::SceneObject> _closePromoButton;
    Engine::ObjectRef<Engine::SceneObject> _pinImage;
    std::string _notCollectedBottomText;
    // {0}: the stored vote.
    std::string _collectedBottonText;
    Engine::ObjectRef<Engine::UI::Text> _bottomText;
    // The introduction's dialog id in the story package.
    std::string _dialogAsset;
    // The sibling app's tracking link.
    std::string _glimwickUrl;

    Services _services;

    // Run time.
    std::vector<std::string> _rewards;
    std::shared_ptr<RuntimeOffer> _offer;
    bool _storyDialogFinished = false;
    bool _linkPressed = false;
    Engine::Coroutine _waitingRoutine;
    PageFlowGuard _flowGuard;
    bool _subscribed = false;
    bool _wired = false;
};

} // namespace Metagame::Offers
