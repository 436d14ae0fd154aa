/*
 * Presents granted items one show at a time and then follows the redirect. ShowDialog takes the
 * turn or waits in line, and Present chooses by content: the player-helper window, the building
 * dialog, or the dialog with equipment and currency cells. For the cells, the open trigger starts
 * a staggered reveal and the close trigger hides them again. When a show ends, its guard calls
 * PassTurn for the next one. Shows are coroutines that may outlive the controller, so they check
 * an object reference to it after waiting.
 */
#include "metagame/offers/RewardController.h"

#include "metagame/offers/CurrencyOffersViewPool.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/EquipmentOffersViewPool.h"
#include "metagame/offers/MetagameDataEquipmentExtension.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/RewardBuildingDialog.h"
#include "metagame/offers/RewardPlayerHelperWindow.h"
#include "metagame/offers/RewardViewLayout.h"

#include "core/adapters/TriggerEnabledEvent.h"
#include "core/adapters/VisibleAnimator.h"
#include "core/utils/IDisposable.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MiningBuildingItem.h"
#include "metagame/core/IOfferRewardHelper.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/DialogOkClose.h"
#include "ui/metagame/MainWindow.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace Metagame::Offers {

namespace {

namespace Equipment = MetagameTablesData::MetagameDataEquipmentExtension;
using Halvo::Core::Asyncs::Promise;
using UI::Dialogs::DialogResult;

// A cache scope, closed at the latest when it goes, so a failing show still returns its views.
class CacheScope {
public:
    // Holds the scope that StartCache returned; a null scope makes Close do nothing.
    explicit CacheScope(std::shared_ptr<Halvo::Core::IDisposable> scope)
        : _scope(std::move(scope)) {}
    // A copy would share the scope and dispose of it a second time.
    CacheScope(const CacheScope&) = delete;
    CacheScope& operator=(const CacheScope&) = delete;
    ~CacheScope() { Close(); }

    // Emptying the member before Dispose makes a second call harmless, so the destructor can
    // follow an explicit Close.
    void Close() {
        if (auto scope = std::exchange(_scope, nullptr))
            scope->Dispose();
    }

private:
    std::shared_ptr<Halvo::Core::IDisposable> _scope;
};

// For references a show cannot do without: the exception names the object and the field to set.
// Optional parts are tested with Get() instead and skipped when absent.
template <class T>
T& Required(const Engine::ObjectRef<T>& reference, const char* field, const Engine::Component& owner) {
    T* live = reference.Get();
    if (!live)
        throw std::logic_error(std::string("RewardController on ") + owner.sceneObject().name() + ": set " + field +
                               " in the scene");
    return *live;
}

} // namespace

// A show's place in the line of presentations.
struct RewardController::Turn {
    // What a waiting show awaits. It is completed when the turn is granted and also when the
    // controller is destroyed, so the resumed show must look at granted.
    Halvo::Core::Asyncs::PromiseCompletionSource<> source;
    // Set before the source completes, and kept to the end of the show, where the guard reads it.
    bool granted = false;
    // Marks a turn whose show has ended without being granted; it may still stand in the queue and
    // is skipped there.
    bool abandoned = false;
};

// Hands the turn on when its show ends, however it ends; a show that never got the turn leaves the line.
class RewardController::TurnGuard {
public:
    TurnGuard(RewardController& owner, std::shared_ptr<Turn> turn)
        : _owner(&owner)
        , _turn(std::move(turn)) {}
    TurnGuard(const TurnGuard&) = delete;
    TurnGuard& operator=(const TurnGuard&) = delete;
    ~TurnGuard() {
        // Only a granted show may pass the turn on. A show that leaves while waiting must not, as
        // another one is still presenting.
        if (!_turn->granted) {
            _turn->abandoned = true;
            return;
        }
        // The reference is empty once the controller is gone, and then there is no line to
        // advance.
        if (auto* owner = _owner.Get())
            owner->PassTurn();
    }

private:
    Engine::ObjectRef<RewardController> _owner;
    std::shared_ptr<Turn> _turn;
};

// Looks up the reward interface on the object that carries _offerHelper. Nothing is reported here
// if either is absent; rewardHelper() throws at the first use.
void RewardController::Awake() {
    if (auto* helper = _offerHelper.Get())
        _offerRewardsHelper = helper->sceneObject().GetComponent<IOfferRewardHelper>();
}

// Undoes the trigger subscriptions made by ShowEquipmentDialog and releases the shows still in
// line. Their turns stay ungranted, so each resumed show returns without touching the controller.
void RewardController::OnDestroy() {
    if (auto* trigger = _openTrigger.Get())
        trigger->enable().RemoveListener(Runtime::Delegate<void()>::Bind(this, &RewardController::OpenTriggerOnEnable));
    if (auto* trigger = _closeTrigger.Get())
        trigger->enable().RemoveListener(
            Runtime::Delegate<void()>::Bind(this, &RewardController::CloseTriggerOnEnable));
    // The waiting shows end without a presentation rather than wait for ever.
    auto waiting = std::exchange(_waiting, {});
    // The queue was moved to a local first, so the loop below works on a list that resumed shows
    // cannot change.
    _presenting = false;
    for (const auto& turn : waiting) {
        if (turn->abandoned)
            continue;
        if (turn->source.promise().GetAwaiter()->IsTerminated())
            turn->source = nullptr; // given up: frees its waiting frame, as in PassTurn
        else
            turn->source.SetResult();
    }
}

// Completes when this show is over, not when it starts. The parameters are taken by value because
// the coroutine may wait in line long after the caller's objects are gone.
Promise<> RewardController::ShowDialog(std::vector<OfferItem> items, std::optional<RedirectMapping> redirect,
                                       std::vector<OfferItem> ownedItems) {
    auto turn = std::make_shared<Turn>();
    // Created before the wait, so the guard covers a show that is given up in the queue as well as
    // one that throws while presenting.
    const TurnGuard guard(*this, turn);
    Engine::ObjectRef<RewardController> self(this);
    // _presenting means that the turn is taken, also in the moment between one show's end and the
    // next one's start.
    if (_presenting) {
        _waiting.push_back(turn);
        co_await turn->source.promise();
        // Terminated while waiting, or the controller went away.
        if (!turn->granted || !self)
            co_return;
    } else {
        _presenting = true;
        turn->granted = true;
    }
    // Awaited and not just returned, so that the guard lives until the presentation has finished.
    co_await Present(std::move(items), std::move(redirect), std::move(ownedItems));
}

// Gives the turn to the first waiting show that is still alive. With an abandoned A, then B and C
// in line, A is dropped, B resumes and C stays for B's guard to call.
void RewardController::PassTurn() {
    while (!_waiting.empty()) {
        auto next = std::move(_waiting.front());
        _waiting.pop_front();
        if (next->abandoned)
            continue;
        // Given up while it waited: the caller's termination reached the turn, which nothing can resume any more.
        // The waiting frame holds the turn and the turn's source holds the frame's resumption: dropping the source
        // frees the frame.
        if (next->source.promise().GetAwaiter()->IsTerminated()) {
            // Freeing the frame runs its guard, which still writes to the turn; next keeps the
            // turn alive meanwhile.
            next->source = nullptr;
            continue;
        }
        // Must precede SetResult: the resumed show returns at once if it does not find granted
        // set.
        next->granted = true;
        next->source.SetResult();
        // _presenting stays true here, so a show requested now joins the queue and does not
        // overlap the one just resumed.
        return;
    }
    // Reached only with an empty line; the next ShowDialog then starts without waiting.
    _presenting = false;
}

// Tries the special kinds first and the general dialog last. A grant with a player helper or a
// mining building is shown by that window alone, and its other items get no cells.
Promise<> RewardController::Present(std::vector<OfferItem> items, std::optional<RedirectMapping> redirect,
                                    std::vector<OfferItem> ownedItems) {
    // Comes before the lookups, so the activators are told even when a missing table then makes
    // the show throw.
    Activate(true);
    const IOfferRewardHelper& helper = rewardHelper();
    const MetagameTablesData::MetagameData* data = helper.GetMetagameData();
    if (!data)
        throw std::logic_error("RewardController::ShowDialog: the configuration tables are not loaded yet");

    if (Equipment::IsItemOfItemType(*data, items, MetagameTablesData::ItemType::PlayerHelperItem)) {
        // Only the first helper is shown, and the grant does not wait for the window.
        const std::string& id = items.front().id();
        const auto* reward = helper.GetPlayerHelperRewardData(id);
        const auto info = helper.GetPlayerHelperInfo(id);
        const auto* ability = helper.GetPlayerHelperAbilityData(id);
        if (!reward || !info || !ability)
            throw std::runtime_error("RewardController::ShowDialog: no lottery reward, info or ability row for the "
                                     "player helper " +
                                     id);
        // The window is opened and not awaited, so the turn passes on as soon as this returns.
        Required(_rewardPlayerHelperWindow, "_rewardPlayerHelperWindow", *this).OpenWindow(reward, *info, ability);
        co_return;
    }

    const auto buildings = Equipment::MiningBuildingsFiler(*data, items);
    if (!buildings.empty()) {
        // The dialog may call initAction or finish when the controller no longer exists, so both
        // places go through this reference and not through this.
        Engine::ObjectRef<RewardController> self(this);
        std::function<void()> initAction = [self] {
            if (auto* live = self.Get())
                live->Activate(true);
        };
        // Made before the wait: the compiler mishandles temporaries inside an awaited expression.
        auto shown = Required(_rewardBuildingDialog, "_rewardBuildingDialog", *this)
                         .ShowDialog(*buildings.front(), redirect, std::move(initAction));
        const DialogResult result = co_await std::move(shown);
        // Without a live controller neither the activators nor the redirect may be used any more.
        if (!self)
            co_return;
        // This path has no close trigger to do it, so the activators are switched off here once
        // the dialog has its result.
        Activate(false);
        // Without a redirect the offers window stays open.
        if (result == DialogResult::Ok && redirect)
            CloseOffersAndRedirect(redirect);
        co_return;
    }

    co_await ShowEquipmentDialog(std::move(items), std::move(redirect), std::move(ownedItems));
}

// Fills the general reward dialog with one cell per entry and waits for the answer. The required
// parts are checked first, so a scene error throws before listeners are added or views are taken.
Promise<> RewardController::ShowEquipmentDialog(std::vector<OfferItem> items, std::optional<RedirectMapping> redirect,
                                                std::vector<OfferItem> ownedItems) {
    auto& dialog = Required(_rewardDialog, "_rewardDialog", *this);
    auto& currencyCache = Required(_currencyViewCache, "_currencyViewCache", *this);
    auto& equipmentCache = Required(_equipmentViewCache, "_equipmentViewCache", *this);
    const auto& config = Required(_currencyViewConfig, "_currencyViewConfig", *this);

    const auto open = Runtime::Delegate<void()>::Bind(this, &RewardController::OpenTriggerOnEnable);
    const auto close = Runtime::Delegate<void()>::Bind(this, &RewardController::CloseTriggerOnEnable);
    // The listeners stay on the triggers between shows. Removing before adding keeps one
    // registration, so a second show does not run the reveal twice.
    if (auto* trigger = _openTrigger.Get()) {
        trigger->enable().RemoveListener(open);
        trigger->enable().AddListener(open);
    }
    if (auto* trigger = _closeTrigger.Get()) {
        trigger->enable().RemoveListener(close);
        trigger->enable().AddListener(close);
    }
    // Drops the cells of the previous show; AddAnimator fills the list again for this one, in the
    // order the cells appear.
    _animators.clear();

    const auto* data = rewardHelper().GetMetagameData();
    if (!data)
        throw std::logic_error("RewardController::ShowDialog: the configuration tables are not loaded yet");
    // The cells point into these, which live until the views go back.
    const std::vector<EquipmentViewData> equipment = Equipment::EquipmentFiler(*data, items);
    const std::vector<CurrencyViewData> currencies = config.CurrencyViewFilter(items);

    // Both kinds share one layout: two equipment and three currency entries ask for a layout that
    // matches 5. It is chosen before the views are taken, so the caches already have their parent.
    SelectLayout(ChooseLayout(static_cast<int>(equipment.size() + currencies.size())));

    // Declared after the entry vectors and so destroyed before them: even when an exception leaves
    // the function, the views go back before the entries they point to are gone.
    CacheScope currencyScope(currencyCache.StartCache());
    CacheScope equipmentScope(equipmentCache.StartCache());
    for (const auto& entry : equipment) {
        auto* view = equipmentCache.GetInstance();
        // The second argument tells the cell whether the item is among ownedItems, by OfferItem's
        // equality.
        view->Setup(&entry, std::ranges::find(ownedItems, entry.offerItem) != ownedItems.end());
        AddAnimator(*view);
    }
    for (const auto& entry : currencies) {
        auto* view = currencyCache.GetInstance();
        view->Setup(&entry);
        AddAnimator(*view);
    }
    // The default term is used only when there is no redirect. LocalizedText takes a term in the
    // building dialog, but this label is given the translated text.
    if (auto* label = _OkButton.Get())
        label->SetText(Engine::Localization::LocalizationManager::GetTranslation(redirect ? redirect->title()
                                                                                          : _defaultOkButtonText));

    // After the wait the controller is reached only through this reference; the scopes belong to
    // the frame and are closed whether or not it still exists.
    Engine::ObjectRef<RewardController> self(this);
    const DialogResult result = co_await dialog.ShowDialog();
    // Unlike the building dialog, Ok closes the offers window with or without a redirect.
    if (self && result == DialogResult::Ok)
        CloseOffersAndRedirect(redirect);
    // Closed only after the dialog has ended, as the cells are on show until then.
    equipmentScope.Close();
    currencyScope.Close();
}

// The first match in the order of _layouts wins, so a layout with a wide range belongs after the
// narrower ones. Returns null when none matches; empty references are passed over.
RewardViewLayout* RewardController::ChooseLayout(int count) const {
    for (const auto& layout : _layouts)
        if (auto* live = layout.Get(); live && live->Match(count))
            return live;
    return nullptr;
}

// With no layout the views go under the caches' previous parent.
void RewardController::SelectLayout(RewardViewLayout* layout) {
    // Switches the chosen layout on and the others off in one pass; a null layout switches all of
    // them off.
    for (const auto& candidate : _layouts)
        if (auto* live = candidate.Get())
            live->SetActive(live == layout);
    if (!layout)
        return;
    if (auto* cache = _currencyViewCache.Get())
        cache->SetParent(layout->parent());
    if (auto* cache = _equipmentViewCache.Get())
        cache->SetParent(layout->parent());
}

// Looks for the animator on the cell's own object. A cell without one is shown as it is: the
// reveal skips it and it does not count for isWindowVisible.
void RewardController::AddAnimator(Engine::Component& view) {
    if (auto* animator = view.sceneObject().GetComponent<Halvo::Core::VisibleAnimator>())
        _animators.emplace_back(animator);
}

// Activators are called in the order they were registered. One may get true twice in a row, as a
// building show activates in Present and again from initAction, so it must accept a repeated
// value.
void RewardController::RegisterActivator(Runtime::Delegate<void(bool)> activator) {
    _activator.push_back(std::move(activator));
}

void RewardController::Activate(bool active) const {
    // A copy, so an activator may register another one during the call; the new one is first
    // called by the next Activate.
    const auto activators = _activator;
    for (const auto& activator : activators)
        activator(active);
}

// True from the start of the reveal until the last cell is hidden.
bool RewardController::isWindowVisible() const {
    // Covers the delay before the first cell, when no animator is visible yet.
    if (_startShow)
        return true;
    return std::ranges::any_of(_animators, [](const auto& animator) {
        const auto* live = animator.Get();
        return live && live->animator() && live->isVisible();
    });
}

// Turns a missing helper into an error that names the field, so callers can use the reference
// without a test.
const IOfferRewardHelper& RewardController::rewardHelper() const {
    auto* helper = _offerRewardsHelper.Get();
    if (!helper)
        throw std::logic_error("RewardController on " + sceneObject().name() +
                               ": set _offerHelper to the object that carries the reward lookups");
    return *helper;
}

// Closes the offers window first and then opens the redirect's screen in the main window. Either
// step is skipped when its window is not set, and without a redirect only the closing remains.
void RewardController::CloseOffersAndRedirect(const std::optional<RedirectMapping>& redirect) const {
    if (auto* offers = _offersController.Get())
        offers->CloseWindow();
    if (!redirect)
        return;
    if (auto* mainWindow = _mainWindow.Get())
        mainWindow->OpenByType(redirect->screen());
}

void RewardController::OpenTriggerOnEnable() {
    // Stopped before the new one starts: the old reveal clears _startShow as it goes, which must
    // not happen after the new reveal has set it.
    StopCoroutine(_showing);
    _showing = StartCoroutine(ShowItems());
}

// Makes the cells visible one after another, with a delay before each of the first ones.
Engine::Routine RewardController::ShowItems() {
    // Cleared however the reveal ends, so a stopped reveal does not hold the window visible.
    struct ShowFlag {
        Engine::ObjectRef<RewardController> owner;
        ~ShowFlag() {
            if (auto* live = owner.Get())
                live->_startShow = false;
        }
    };
    _startShow = true;
    const ShowFlag flag{Engine::ObjectRef<RewardController>(this)};
    // A copy, because a new show can clear and refill _animators while this coroutine is waiting.
    const auto animators = _animators;
    // Limits the total delay of a long reward. With _maxDelaysCount at 2 the budget runs 2, 1, 0,
    // so the first three cells wait and the fourth and later ones appear together with the third.
    int budget = _maxDelaysCount;
    for (const auto& animator : animators) {
        if (budget >= 0) {
            co_await Engine::WaitForSeconds{_itemsAnimationDelay};
            --budget;
        }
        // The cell may have been destroyed during the delay, so the reference is read only now.
        if (auto* live = animator.Get())
            live->SetVisible(true);
    }
}

// Hides the cells all at once, without the delays of the reveal, and then tells the activators
// that the show is closing.
void RewardController::CloseTriggerOnEnable() {
    for (const auto& animator : _animators)
        if (auto* live = animator.Get())
            live->SetVisible(false);
    Activate(false);
}

} // namespace Metagame::Offers
