/*
 * Plays the map screen for the start steps: it answers their questions from public fields and
 * keeps counts, lists and callbacks of what they asked for. Coroutines run on a component of a
 * scene object that the constructor makes. A dialog passes through three stages: a source is built
 * from the mission rows, the asset is handed over after a frame's wait, and the started dialog
 * leaves its callbacks for the test to call.
 */
#pragma once

#include "data/tables/MissionDialogInfo.h"
#include "metagame/core/IStartStepsHost.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Halvo::Testing {

// Adds no behaviour; it gives the host a component to start coroutines on.
class StartStepsHostComponent : public Engine::Component {};

// A map root that records what the start steps ask of it; each answer is a field the test sets.
class FakeStartStepsHost : public Metagame::IStartStepsHost {
public:
    FakeStartStepsHost()
        : object(Engine::SceneObject::Create("map"))
        , component(object->AddComponent<StartStepsHostComponent>())
        , dialogAsset(std::make_unique<Engine::TextAsset>("dialog", Runtime::Bytes{})) {}

    Engine::Coroutine StartCoroutine(Engine::Routine routine) override {
        return component->StartCoroutine(std::move(routine));
    }
    bool IsMapScreenOpened() const override { return mapScreenOpened; }
    bool FirstOpenFinished() const override { return firstOpenFinished; }
    // Writes the field FirstOpenFinished reads, so later questions get the new answer.
    void SetFirstOpenFinished() override { firstOpenFinished = true; }
    bool IsTutorialFinished() const override { return tutorialFinished; }
    bool HasOffers() const override { return hasOffers; }
    bool ShownAutoOffer() const override { return shownAutoOffer; }
    void ForceOpenFirstOffer() override { ++firstOffersOpened; }
    std::optional<bool> HasCompletedCalendarTask() const override { return completedCalendarTask; }
    void OpenCalendarQuestWindow() override { ++calendarWindowsOpened; }

    Metagame::MissionType LastMissionType() const override { return lastMissionType; }
    bool CanShowStoryDialog() const override { return canShowStoryDialog; }
    Metagame::StoryDialogSource GetStorylineDialogSource() override { return MakeSource(storyline, true); }
    // The type is recorded but does not affect the answer: every type gets the rows in events, and
    // the optional always holds a source.
    std::optional<Metagame::StoryDialogSource> GetEventDialogSource(Metagame::MissionType type) override {
        eventSourcesAsked.push_back(type);
        return MakeSource(events, true);
    }
    Engine::Routine LoadDialogAsset(const std::string& dialogID,
                                    std::function<void(const Engine::TextAsset*)> finishLoadAction) override {
        // Recorded at the call itself, outside the coroutine, so the dialogID reference is not
        // needed once this method returns.
        loadedDialogs.push_back(dialogID);
        return Load(std::move(finishLoadAction));
    }
    void InitStoryDialog(const Engine::TextAsset* asset, std::function<void()> dialogFinishAction,
                         std::function<void()> madeChoise) override {
        startedDialogs.push_back(asset);
        // Both callbacks are kept so that the test can act as the player. A later dialog replaces
        // them, and before the first dialog they are empty and must not be called.
        finishDialog = std::move(dialogFinishAction);
        makeChoice = std::move(madeChoise);
    }
    void ReportTutorialEndStep(const std::string& itemID) override { reports.push_back(itemID); }
    void IncrementChooseStoryDialogCounter() override { ++choicesCounted; }

    std::optional<std::string> GetDailyGiftParam() const override { return dailyGiftParam; }
    Runtime::ScopedSubscription HookDailyGift(std::function<void(bool)> activationAction,
                                              std::function<void()> dailyAction) override {
        giftActivation = std::move(activationAction);
        giftDaily = std::move(dailyAction);
        ++giftHooks;
        // Ending the subscription lowers the count again, but the two stored callbacks stay set.
        // The lambda captures this, so the host has to outlive the subscription.
        return Runtime::ScopedSubscription([this] { --giftHooks; });
    }
    void AddDailyGift(const Metagame::Price& price) override { giftsAdded.push_back(price); }
    // Nothing in this class closes the popup again; the test does so by clearing the field.
    void ShowDailyGiftPopup(const Metagame::Price&) override { dailyGiftPopupOpen = true; }
    bool IsOpenedDailyGiftPopup() const override { return dailyGiftPopupOpen; }

    // Mission rows by id and after-dialog; the finished ids and shown dialogs as given.
    struct Progress {
        std::vector<std::pair<std::string, std::string>> rows;
        std::vector<std::string> finished;
        std::vector<std::string> completed;
    };

    // Has to stay declared above component, whose initializer uses it. This class does not delete
    // it.
    Engine::SceneObject* object;
    StartStepsHostComponent* component;
    std::unique_ptr<Engine::TextAsset> dialogAsset;

    bool mapScreenOpened = true;
    bool firstOpenFinished = false;
    bool tutorialFinished = true;
    bool hasOffers = false;
    bool shownAutoOffer = false;
    int firstOffersOpened = 0;
    // Holds a value by default, namely false, which is a different answer from an empty optional.
    std::optional<bool> completedCalendarTask = false;
    int calendarWindowsOpened = 0;

    Metagame::MissionType lastMissionType = Metagame::MissionType::Story;
    bool canShowStoryDialog = true;
    // When false, a load still finishes and calls its action, but with null.
    bool assetLoads = true;
    Progress storyline;
    Progress events;
    std::vector<Metagame::MissionType> eventSourcesAsked;
    std::vector<std::string> loadedDialogs;
    std::vector<const Engine::TextAsset*> startedDialogs;
    std::function<void()> finishDialog;
    std::function<void()> makeChoice;
    std::vector<std::string> reports;
    std::vector<std::string> recordedStoryline;
    std::vector<std::string> recordedEvents;
    int choicesCounted = 0;

    std::optional<std::string> dailyGiftParam;
    std::function<void(bool)> giftActivation;
    std::function<void()> giftDaily;
    // Hooks held by the start steps.
    int giftHooks = 0;
    std::vector<Metagame::Price> giftsAdded;
    bool dailyGiftPopupOpen = false;

private:
    // The action is taken by value so that it lives in the coroutine's own frame across the wait.
    Engine::Routine Load(std::function<void(const Engine::TextAsset*)> finishLoadAction) {
        co_await Engine::NextFrame{};
        // The flag is read after the wait, so a test can still change the outcome between the
        // request and the next frame.
        finishLoadAction(assetLoads ? dialogAsset.get() : nullptr);
    }

    Metagame::StoryDialogSource MakeSource(const Progress& progress, bool analytics) {
        Metagame::StoryDialogSource source;
        // Destroys the rows of the previous source, whether storyline or event. The missionRows
        // pointers of a source are therefore valid only until the next source is made.
        _rows.clear();
        for (const auto& [id, after] : progress.rows) {
            auto row = std::make_unique<Metagame::MetagameTablesData::MissionDialogInfo>();
            row->SetID(id);
            row->SetMissionDialogAfter(after);
            source.missionRows.push_back(row.get());
            _rows.push_back(std::move(row));
        }
        source.finishedMissionIDs = progress.finished;
        source.completedDialogs = progress.completed;
        // The two records are told apart by address, so a caller has to pass the member itself: a
        // copy of storyline would be recorded under events.
        std::vector<std::string>* recorded = &progress == &storyline ? &recordedStoryline : &recordedEvents;
        // Only the recorded list grows. The completed list in progress is untouched, so a source
        // made later does not show this dialog as completed unless the test adds it. The captured
        // pointer refers to a member, so the host has to outlive the source.
        source.recordDialog = [recorded](const std::string& id) { recorded->push_back(id); };
        source.analytics = analytics;
        return source;
    }

    std::vector<std::unique_ptr<Metagame::MetagameTablesData::MissionDialogInfo>> _rows;
};

} // namespace Halvo::Testing
