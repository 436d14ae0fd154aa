#pragma once

#include "metagame/promocode/PromoCodeConfig.h"
#include "metagame/promocode/PromoCodeGenerator.h"
#include "metagame/promocode/PromoFeatureModel.h"
#include "metagame/promocode/PromoSourceWords.h"
#include "metagame/promocode/ValidationResult.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game::Tutorial {
class TutorialManager;
class TutorialStep;
} // namespace Game::Tutorial

namespace UI::Metagame {
class MetaGameUIController;
}

namespace UI::StoryDialog {
class StoryDialog;
}

namespace Metagame {
class StartStepsController;
}

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::PromoCode {

class IPromoCodeRoot;
class PanelInjector;

// The promo codes of the library: every UTC day the player gets a code of words to share, and a code received
// from someone else opens a chest, the day's first one also raising the library. Keeps the rules and the user file
// "PromoFeatureData"; the library's panel shows the code and the counters and calls it.
class PromoCodeController final : public Engine::Component {
public:
    std::int32_t TodayEnteredCodes() const { return _model.data().TodayPromocodeUsed; }
    std::int32_t MaxPromoCodes() const;
    bool ShouldRefresh() const { return _model.ShouldRefresh(); }
    const std::string& CurrentPromo() const { return _model.data().CurrentPromo; }
    bool CanEnterPromo() const { return TodayEnteredCodes() < MaxPromoCodes(); }
    Runtime::DateTime RefreshTime() const { return _model.RefreshTime(); }
    // -1 once the library reached the highest level codes give.
    std::int32_t CurrentBuildingLevel() const;

    // Called by the map scene root once it has started.
    void Init(StartStepsController* startStepsController, Inventory::Inventory* inventory, IPromoCodeRoot* root);
    // The next day change and a new code of the day.
    void RefreshPromo();
    // Passed only for exactly one word of each column, the last the check word of the others, that is neither
    // one of this player's own codes nor a code this player entered before (FailedByRepetition).
    ValidationResult ValidatePromo(const std::string& promo) const;
    // Records an accepted code: counted for today and reported.
    void UseCode(const std::string& code);
    // The day's first accepted code while the library is below the highest level.
    bool CanUpBuilding() const;
    void IncreaseBuildingLevel();
    // Starts, once, the wait for the library's introduction: it plays once the start steps' story dialog is over,
    // the game's first opening finished, the map shows and the smithy tutorial is done.
    void ShowDialogIfNeeded();
    void OpenLibraryWindow();

    const PromoFeatureModel& model() const { return _model; }
    // The words of each column, for checks and tools.
    const std::vector<std::unique_ptr<PromoSourceWords>>& sources() const { return _sources; }
    bool dialogWaitRunning() const { return _dialogWait.isRunning(); }

    // Editor values, read at creation.
    void SetConfig(PromoCodeConfig* config) { _config = config; }
    void SetStoryDialog(UI::StoryDialog::StoryDialog* storyDialog, Engine::TextAsset* asset);
    void SetTutorial(Game::Tutorial::TutorialManager* manager, Game::Tutorial::TutorialStep* step);
    void SetPanelInjector(PanelInjector* injector);
    void SetMetagameUIController(UI::Metagame::MetaGameUIController* ui);

    HALVO_FIELDS(PromoCodeController, HALVO_FIELD(_config, "_config"),
                 HALVO_FIELD(_storyDialogAsset, "_storyDialogAsset"), HALVO_FIELD(_storyDialog, "_storyDialog"),
                 HALVO_FIELD(_tutorialManager, "_tutorialManager"), HALVO_FIELD(_tutorialStep, "_tutorialStep"),
                 HALVO_FIELD(_panelInjector, "_panelInjector"),
                 HALVO_FIELD(_metagameUIController, "_metagameUIController"))

protected:
    void Awake() override;

private:
    Engine::Routine WaitDialog();
    bool CanShowDialog() const;
    void DialogFinished();

    Engine::ObjectRef<PromoCodeConfig> _config;
    Engine::ObjectRef<Engine::TextAsset> _storyDialogAsset;
    Engine::ObjectRef<UI::StoryDialog::StoryDialog> _storyDialog;
    Engine::ObjectRef<Game::Tutorial::TutorialManager> _tutorialManager;
    Engine::ObjectRef<Game::Tutorial::TutorialStep> _tutorialStep;
    Engine::ObjectRef<PanelInjector> _panelInjector;
    // The map screen's state service; found among the parents when the scene does not set it.
    Engine::ObjectRef<UI::Metagame::MetaGameUIController> _metagameUIController;

    PromoFeatureModel _model;
    std::vector<std::unique_ptr<PromoSourceWords>> _sources;
    std::unique_ptr<PromoCodeGenerator> _generator;

    StartStepsController* _startStepsController = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    IPromoCodeRoot* _root = nullptr;
    Runtime::ScopedSubscription _storyDialogFinishedHook;
    bool _storyDialogFinished = false;
    bool _introductionMissingLogged = false;
    Engine::Coroutine _dialogWait;
};

} // namespace Metagame::PromoCode
