/*
 * Runs a queue of start states one after another on the map root, using the steps registered for
 * each state. A state goes into the queue and its step into a parallel list; Start sorts the queue
 * and launches the chain, which runs a step, waits for the map screen to be open and moves on. The
 * first-open checks follow at the end. The story dialog is built in as a step, while the daily
 * gift runs outside the chain from a hook. Dispose clears the host pointer, so routines look at it
 * again after they resume.
 */
#include "metagame/core/StartStepsController.h"

#include "data/tables/MissionDialogInfo.h"
#include "metagame/core/IStartStepsHost.h"
#include "platform/runtime/Log.h"
#include "ui/utils/PriceUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Metagame {

namespace {

// Counts missions finished, so with 5 in the list the dialog steps are still reported and with 6
// they are not.
constexpr std::size_t kMaxReportedFinishedMissions = 5;

bool IsEventMission(MissionType type) {
    switch (type) {
    case MissionType::BigRacingEvent:
    case MissionType::HorseOnThroneEvent:
    case MissionType::BogatyrTournament:
    case MissionType::LookingForYouth:
    case MissionType::StaelGoldGamumu:
    case MissionType::PupZemli:
        return true;
    default:
        return false;
    }
}

} // namespace

StartStepsController::StartStepsController(IStartStepsHost* host)
    : _host(host) {
    // The check comes first because both Init methods rely on the host, and InitDailyGift calls it
    // at once.
    if (_host == nullptr)
        throw std::invalid_argument("StartStepsController: the host is null; pass the map-scene root");
    InitSteps();
    InitDailyGift();
}

void StartStepsController::InitSteps() {
    // Only registered, not queued: the dialog runs once someone calls AddStartStep with
    // StoryDialog alone.
    _startStepInfos.emplace_back(StartStepState::StoryDialog, [this] { return InitDialog(); });
    _stepDone.push_back(false);
}

void StartStepsController::InitDailyGift() {
    // The hook's actions hold a weak reference, so a call that comes after Dispose returns before
    // it touches a member.
    std::weak_ptr<int> alive = _alive;
    auto show = [this, alive] {
        if (alive.expired() || _host == nullptr)
            return;
        _host->StartCoroutine(ShowGiftDialog());
    };
    _dailyGiftHook = _host->HookDailyGift(
        [show](bool activated) {
            if (activated)
                show();
        },
        show);
}

// The step is stored before its state is queued, so the chain finds something to run when it
// reaches the state. Both lists grow together, because NextStepIndex reads them with the same
// index.
void StartStepsController::AddStartStep(StartStepState startStepState, StartStepInfo::StepFactory startStep) {
    _startStepInfos.emplace_back(startStepState, std::move(startStep));
    _stepDone.push_back(false);
    AddStartStep(startStepState);
}

void StartStepsController::AddStartStep(StartStepState startStepState) {
    // A state stands in the queue once at most; further steps for it are found through the step
    // list, not through a second entry.
    if (std::find(_processSteps.begin(), _processSteps.end(), startStepState) != _processSteps.end())
        return;
    std::ptrdiff_t lastLower = -1;
    for (std::size_t i = 0; i < _processSteps.size(); ++i) {
        if (_processSteps[i] < startStepState)
            lastLower = static_cast<std::ptrdiff_t>(i);
    }
    const auto lastIndex = static_cast<std::ptrdiff_t>(_processSteps.size()) - 1;
    // A state that the chain has already reached or passed goes in after the last lower one. With
    // 2, 3, 5 queued and 5 running at index 2, adding 4 gives position 2, which the running index
    // raises to 3: the queue becomes 2, 3, 5, 4 and state 4 runs next.
    if (_currentState >= startStepState && lastLower < lastIndex) {
        std::size_t at = static_cast<std::size_t>(lastLower + 1);
        // Never behind the running step, where the chain would not come back to it.
        if (_running)
            at = std::max(at, _processIndex + 1);
        _processSteps.insert(_processSteps.begin() + static_cast<std::ptrdiff_t>(at), startStepState);
    } else {
        _processSteps.push_back(startStepState);
    }
}

void StartStepsController::Start() {
    if (_host == nullptr || _running)
        return;
    // States queued before this point may be in any order; sorting by enum value sets the order of
    // the visit.
    std::sort(_processSteps.begin(), _processSteps.end());
    _running = true;
    _host->StartCoroutine(StepsProcess());
}

// Returns the list's size when no unfinished step of the state is left, which ends the caller's
// loop.
std::size_t StartStepsController::NextStepIndex(StartStepState state) const {
    for (std::size_t i = 0; i < _startStepInfos.size(); ++i) {
        if (!_stepDone[i] && _startStepInfos[i].IsStepType(state))
            return i;
    }
    return _startStepInfos.size();
}

Engine::Routine StartStepsController::StepsProcess() {
    // The index is a member so that AddStartStep can insert after it, and the size is read again
    // on each pass so that states queued meanwhile are still reached.
    for (_processIndex = 0; _host != nullptr && _processIndex < _processSteps.size(); ++_processIndex) {
        const StartStepState state = _processSteps[_processIndex];
        _currentState = state;
        bool ranAny = false;
        // Steps of this state registered while one of them runs are run too, in registration order.
        for (std::size_t next = NextStepIndex(state); next < _startStepInfos.size(); next = NextStepIndex(state)) {
            // Marked before the step starts; otherwise the next search would find the same step
            // again.
            _stepDone[next] = true;
            ranAny = true;
            const StartStepInfo step = _startStepInfos[next]; // the list may grow while the step runs
            co_await step.Process(*_host);
            if (_host == nullptr)
                co_return;
            IStartStepsHost* host = _host;
            co_await Engine::WaitUntil{[host] { return host->IsMapScreenOpened(); }};
            if (_host == nullptr)
                co_return;
        }
        if (!ranAny) {
            Runtime::Log::Error("StartStepsController: state " + std::to_string(static_cast<int>(state)) +
                                " is queued without a step to run; register it with AddStartStep(state, step)");
        }
    }
    _running = false;
    // The highest state value, so IsGameLoadingStateFinish now answers true for each state below
    // it.
    _currentState = StartStepState::AllStateCompleted;
    if (_host != nullptr)
        CheckChainEnd();
}

// Runs its checks until the first-open flag is set. With the tutorial finished, an offer not yet
// shown goes before the calendar window, so one visit opens one of them at most. With the tutorial
// unfinished, only the flag is set.
void StartStepsController::CheckChainEnd() {
    if (_host->FirstOpenFinished())
        return;
    if (_host->IsTutorialFinished()) {
        if (_host->HasOffers() && !_host->ShownAutoOffer()) {
            _host->ForceOpenFirstOffer();
        } else {
            const std::optional<bool> completedTask = _host->HasCompletedCalendarTask();
            // Without quests the check runs again at the next map start.
            if (!completedTask)
                return;
            if (*completedTask)
                _host->OpenCalendarQuestWindow();
        }
    }
    _host->SetFirstOpenFinished();
}

Engine::Routine StartStepsController::InitDialog() {
    if (_host == nullptr || !_host->CanShowStoryDialog())
        co_return;
    const MissionType type = _host->LastMissionType();
    if (type == MissionType::Story) {
        co_await ShowDialog(_host->GetStorylineDialogSource());
    } else if (IsEventMission(type)) {
        std::optional<StoryDialogSource> source = _host->GetEventDialogSource(type);
        if (!source)
            co_return;
        // Event dialogs are recorded as shown but send no tutorial reports, whatever the source
        // says.
        source->analytics = false;
        co_await ShowDialog(std::move(*source));
    }
}

// Picks the dialog that follows the mission finished last. The source is taken by value because
// the routine suspends and still reads it afterwards.
Engine::Routine StartStepsController::ShowDialog(StoryDialogSource source) {
    if (source.finishedMissionIDs.empty())
        co_return;
    const std::string& lastFinished = source.finishedMissionIDs.back();
    const auto row = std::find_if(source.missionRows.begin(), source.missionRows.end(),
                                  [&lastFinished](const MetagameTablesData::MissionDialogInfo* info) {
                                      return info != nullptr && info->ID() == lastFinished;
                                  });
    if (row == source.missionRows.end()) {
        _storyDialogState = StoryDialogState::Finished;
        co_return;
    }
    const std::string dialogID = (*row)->MissionDialogAfter();
    const bool report = source.analytics && source.finishedMissionIDs.size() <= kMaxReportedFinishedMissions;
    // No dialog or one already shown: the state becomes Finished, the wait below ends and
    // StoryDialogFinished is still raised.
    if (dialogID.empty() || std::find(source.completedDialogs.begin(), source.completedDialogs.end(), dialogID) !=
                                source.completedDialogs.end()) {
        _storyDialogState = StoryDialogState::Finished;
    } else {
        const Engine::TextAsset* asset = nullptr;
        bool loaded = false;
        // The action writes into locals of this routine, which stay alive while it waits for the
        // load.
        co_await _host->LoadDialogAsset(dialogID, [&asset, &loaded](const Engine::TextAsset* result) {
            asset = result;
            loaded = true;
        });
        if (_host == nullptr)
            co_return;
        if (!loaded || asset == nullptr) {
            Runtime::Log::Error("StartStepsController: story dialog '" + dialogID +
                                "' did not load from the \"default\" package; the dialog is skipped");
            _storyDialogState = StoryDialogState::Finished;
        } else {
            if (report)
                _host->ReportTutorialEndStep("Step_start_dialog_" + dialogID);
            std::weak_ptr<int> alive = _alive;
            // Called by the dialog at its end. Setting Finished comes last, so the dialog is
            // recorded before the waiting routine goes on.
            auto finish = [this, alive, report, dialogID, record = source.recordDialog] {
                if (alive.expired())
                    return;
                if (report && _host != nullptr)
                    _host->ReportTutorialEndStep("Step_end_dialog_" + dialogID);
                if (record)
                    record(dialogID);
                _storyDialogState = StoryDialogState::Finished;
            };
            auto choice = [this, alive] {
                if (!alive.expired() && _host != nullptr)
                    _host->IncrementChooseStoryDialogCounter();
            };
            // Set before the dialog is opened: if it finished during that call, a later Inited
            // would overwrite Finished and the wait would not end.
            _storyDialogState = StoryDialogState::Inited;
            _host->InitStoryDialog(asset, std::move(finish), std::move(choice));
        }
    }
    co_await Engine::WaitUntil{[this] { return _storyDialogState == StoryDialogState::Finished; }};
    StoryDialogFinished.Raise();
}

Engine::Routine StartStepsController::ShowGiftDialog() {
    if (_host == nullptr)
        co_return;
    const std::optional<std::string> param = _host->GetDailyGiftParam();
    if (!param)
        co_return;
    const std::optional<Price> price = UI::Utils::PriceUtils::ParsePrice(*param);
    if (!price)
        co_return; // the parser logs what is wrong with the cell
    // The gift is credited before the pop-up opens, so it doesn't depend on the pop-up being
    // closed.
    _host->AddDailyGift(*price);
    _host->ShowDailyGiftPopup(*price);
    IStartStepsHost* host = _host;
    co_await Engine::WaitWhile{[host] { return host->IsOpenedDailyGiftPopup(); }};
}

// Ends the hook first, then clears the host and the lists. Releasing _alive last turns off the
// actions still held by the hook's owner or an open dialog.
void StartStepsController::Dispose() {
    _dailyGiftHook.Reset();
    _host = nullptr;
    _startStepInfos.clear();
    _stepDone.clear();
    _processSteps.clear();
    _alive.reset();
}

} // namespace Metagame
