/*
 * Declares the adapter that turns the start steps' questions and commands into lookups on the map
 * root. Its one piece of state is a reference to that root, so it can be created before the root's
 * controllers exist and still find them later.
 */
#pragma once

#include "metagame/core/IStartStepsHost.h"

namespace Metagame {

class MetagameController;

// The start steps' view of the map scene: the root, the global data root and the UI controller behind it. Every
// answer of a controller the root does not hold is "none".
class MapStartStepsHost : public IStartStepsHost {
public:
    explicit MapStartStepsHost(MetagameController& root);

    Engine::Coroutine StartCoroutine(Engine::Routine routine) override;
    bool IsMapScreenOpened() const override;
    bool FirstOpenFinished() const override;
    void SetFirstOpenFinished() override;
    bool IsTutorialFinished() const override;
    bool HasOffers() const override;
    bool ShownAutoOffer() const override;
    void ForceOpenFirstOffer() override;
    // Three answers: no value without a quest controller, false when no task is completed, true
    // when one is.
    std::optional<bool> HasCompletedCalendarTask() const override;
    void OpenCalendarQuestWindow() override;
    MissionType LastMissionType() const override;
    bool CanShowStoryDialog() const override;
    StoryDialogSource GetStorylineDialogSource() override;
    std::optional<StoryDialogSource> GetEventDialogSource(MissionType missionType) override;
    Engine::Routine LoadDialogAsset(const std::string& dialogID,
                                    std::function<void(const Engine::TextAsset*)> finishLoadAction) override;
    void InitStoryDialog(const Engine::TextAsset* asset, std::function<void()> dialogFinishAction,
                         std::function<void()> madeChoise) override;
    void ReportTutorialEndStep(const std::string& itemID) override;
    void IncrementChooseStoryDialogCounter() override;
    std::optional<std::string> GetDailyGiftParam() const override;
    // The returned subscription covers both actions, so releasing it unhooks the two together.
    Runtime::ScopedSubscription HookDailyGift(std::function<void(bool)> activationAction,
                                              std::function<void()> dailyAction) override;
    void AddDailyGift(const Price& price) override;
    void ShowDailyGiftPopup(const Price& price) override;
    bool IsOpenedDailyGiftPopup() const override;

private:
    // Not owned. The root has to outlive this object and the callbacks it hands out.
    MetagameController& _root;
};

} // namespace Metagame
