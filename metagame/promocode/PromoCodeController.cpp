/*
 * Makes, checks and records promo codes, and shows the library's introduction once its conditions
 * are met. Awake loads the saved model and builds one word source per column plus the generator
 * over them; Init later brings the scene's services and passes them on to the panel injector.
 * Validation and generation share those sources and the check key, so a code made by one can be
 * recognised by the other. The introduction runs as a coroutine that polls each frame, and
 * DialogFinished closes it by marking it shown in the model.
 */
#include "metagame/promocode/PromoCodeController.h"

#include "metagame/promocode/IPromoCodeRoot.h"
#include "metagame/promocode/PanelInjector.h"
#include "metagame/promocode/PromoCodeAnalytics.h"
#include "metagame/promocode/TextAssetPromoResolver.h"

#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "game/presentation/StoryDialog.h"
#include "game/tutorial/StartStepState.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStep.h"
#include "metagame/core/StartStepsController.h"
#include "platform/runtime/Log.h"
#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Metagame::PromoCode {

namespace {

// Words start with an upper-case Cyrillic letter (U+0410 to U+042F, UTF-8 D0 90 to D0 AF) and hold no other: a
// code splits before each.
std::vector<std::string> SplitWords(std::string_view code) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // Starting at 1 keeps the first letter from splitting off an empty word, and the i + 1 bound
    // keeps the second byte in range. "АбВг" is D0 90 D0 B1 D0 92 D0 B3: only the pair at byte 4
    // is in range, giving "Аб" and "Вг".
    for (std::size_t i = 1; i + 1 < code.size(); ++i) {
        const auto lead = static_cast<unsigned char>(code[i]);
        const auto next = static_cast<unsigned char>(code[i + 1]);
        if (lead == 0xD0 && next >= 0x90 && next <= 0xAF) {
            words.emplace_back(code.substr(start, i - start));
            start = i;
        }
    }
    words.emplace_back(code.substr(start));
    // An empty code leaves one empty piece here; removing it makes the result an empty list.
    std::erase_if(words, [](const std::string& word) { return word.empty(); });
    return words;
}

// True for empty text as well. The cast matters because isspace is undefined for negative values,
// and UTF-8 bytes above 0x7F are negative where char is signed.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

void PromoCodeController::Awake() {
    _model.Load();
    if (!_metagameUIController)
        _metagameUIController = GetComponentInParent<UI::Metagame::MetaGameUIController>(true);
    const PromoCodeConfig* config = _config.Get();
    // Without a config the generator stays null and there are no sources; RefreshPromo then makes
    // no code and ValidatePromo accepts none.
    if (!config) {
        Runtime::Log::Error("PromoCodeController: no PromoCodeConfig; no code can be made or entered");
        return;
    }
    const Engine::TextAsset* words = config->WordsSource();
    if (!words)
        Runtime::Log::Error("PromoCodeController: the PromoCodeConfig has no words text");
    if (config->WordsCount() < 2)
        Runtime::Log::Error("PromoCodeController: WordsCount " + std::to_string(config->WordsCount()) +
                            " leaves a code without a word to check; it needs at least 2");
    const std::string text = words ? words->text() : std::string();
    std::vector<IPromoSource*> columns;
    for (std::int32_t column = 0; column < config->WordsCount(); ++column) {
        const TextAssetPromoResolver resolver(text, static_cast<std::size_t>(column));
        // _sources owns the objects and the generator gets plain pointers to them. They stay valid
        // when the vector grows, since only the unique_ptrs move. The index in _sources is the
        // column number, which ValidatePromo relies on.
        _sources.push_back(std::make_unique<PromoSourceWords>(resolver, _model));
        columns.push_back(_sources.back().get());
    }
    _generator = std::make_unique<PromoCodeGenerator>(std::move(columns), config->CheckKey());
}

std::int32_t PromoCodeController::MaxPromoCodes() const {
    const PromoCodeConfig* config = _config.Get();
    return config ? config->DailyPromoCodeEnter() : 0;
}

// Gives -1 once the configured top is reached: with a maximum of 10, level 9 gives 9 and level 10
// gives -1. Without a config the stored level is returned as it is.
std::int32_t PromoCodeController::CurrentBuildingLevel() const {
    const PromoCodeConfig* config = _config.Get();
    const std::int32_t level = _model.data().BuildingLevel;
    return config && level == config->MaxBuildingLevel() ? -1 : level;
}

void PromoCodeController::SetPanelInjector(PanelInjector* injector) {
    _panelInjector = injector;
}

void PromoCodeController::SetMetagameUIController(UI::Metagame::MetaGameUIController* ui) {
    _metagameUIController = ui;
}

void PromoCodeController::SetStoryDialog(UI::StoryDialog::StoryDialog* storyDialog, Engine::TextAsset* asset) {
    _storyDialog = storyDialog;
    _storyDialogAsset = asset;
}

void PromoCodeController::SetTutorial(Game::Tutorial::TutorialManager* manager, Game::Tutorial::TutorialStep* step) {
    _tutorialManager = manager;
    _tutorialStep = step;
}

void PromoCodeController::Init(StartStepsController* startStepsController, Inventory::Inventory* inventory,
                               IPromoCodeRoot* root) {
    _startStepsController = startStepsController;
    _inventory = inventory;
    _root = root;
    // Drops the subscription of an earlier Init, so that a second call, even with a null
    // controller, does not stay tied to the old one.
    _storyDialogFinishedHook.Reset();
    if (startStepsController)
        _storyDialogFinishedHook = startStepsController->StoryDialogFinished.SubscribeScoped([this] {
            _storyDialogFinished = true;
            _storyDialogFinishedHook.Reset();
        });
    const MetagameTablesData::MetagameData* tables = root ? root->GetMetagameData() : nullptr;
    // With no tables the injection still runs, passing null rewards and tables; EnterPromo then
    // refuses codes.
    if (PanelInjector* injector = _panelInjector.Get())
        injector->Inject(this, tables ? &tables->PromoDailyRewardsConfigs : nullptr, inventory, root, tables);
}

void PromoCodeController::RefreshPromo() {
    // The time is stamped even when there is no generator; the current code is then left
    // unchanged.
    _model.SetRefreshTimestamp();
    if (!_generator)
        return;
    _model.SetCurrentPromoCode(_generator->GeneratePromo());
}

// Checks run from the stored lists to the words themselves. A code used before is reported as a
// repetition, while one generated by this model is refused as wrong, so players cannot enter their
// own.
ValidationResult PromoCodeController::ValidatePromo(const std::string& promo) const {
    if (IsBlank(promo))
        return ValidationResult::FailedByWrongCode;
    if (_model.ContainsUsedPromo(promo))
        return ValidationResult::FailedByRepetition;
    if (!_generator || _model.ContainsGeneratedPromo(promo))
        return ValidationResult::FailedByWrongCode;
    const std::vector<std::string> words = SplitWords(promo);
    // The count must match before the loop indexes _sources by word position.
    if (words.size() != _sources.size())
        return ValidationResult::FailedByWrongCode;
    for (std::size_t column = 0; column < words.size(); ++column)
        if (!_sources[column]->IsValid(words[column]))
            return ValidationResult::FailedByWrongCode;
    // A code of four words has its first three passed to CheckWord and its fourth compared with
    // the result. The list cannot be empty here, because a code that is not blank splits into at
    // least one word, so the subtraction cannot wrap.
    const std::span<const std::string> drawn(words.data(), words.size() - 1);
    if (words.back() != _generator->CheckWord(drawn))
        return ValidationResult::FailedByWrongCode;
    return ValidationResult::Passed;
}

// Does no checking of its own; the caller validates first. The code is recorded before the report,
// so the count sent is read after the change.
void PromoCodeController::UseCode(const std::string& code) {
    _model.AddPromo(code);
    PromoCodeAnalytics::ReportCodeUsed(code, _model.data().TodayPromocodeUsed, _model.data().BuildingLevel);
}

bool PromoCodeController::CanUpBuilding() const {
    const PromoCodeConfig* config = _config.Get();
    // Only the day's first code raises the library: a count of 1 passes, 2 does not. Ask after
    // UseCode and before the next code.
    return config && _model.data().TodayPromocodeUsed == 1 && _model.data().BuildingLevel < config->MaxBuildingLevel();
}

void PromoCodeController::IncreaseBuildingLevel() {
    _model.IncreaseLevel();
}

void PromoCodeController::ShowDialogIfNeeded() {
    // Called on each panel refresh, so it stops when the introduction has been shown or a wait is
    // already running.
    if (_model.DialogShown() || _dialogWait.isRunning())
        return;
    if (!_storyDialog || !_storyDialogAsset) {
        if (!_introductionMissingLogged)
            Runtime::Log::Warning("PromoCodeController: no story dialog or script for the library's introduction; "
                                  "it is not shown");
        _introductionMissingLogged = true;
        return;
    }
    _dialogWait = StartCoroutine(WaitDialog());
}

bool PromoCodeController::CanShowDialog() const {
    // A visit whose start steps ended without the event (after a raid, in another language) has passed the step.
    const bool storyDialogOver =
        _storyDialogFinished ||
        (_startStepsController && _startStepsController->IsGameLoadingStateFinish(StartStepState::StoryDialog));
    // A missing root, UI or tutorial manager keeps the answer false. A missing story dialog does
    // not; WaitDialog checks for that itself.
    const Data::GlobalData* globalData = _root ? _root->GetGlobalData() : nullptr;
    const UI::Metagame::MetaGameUIController* ui = _metagameUIController.Get();
    const Game::Tutorial::TutorialManager* tutorial = _tutorialManager.Get();
    const UI::StoryDialog::StoryDialog* storyDialog = _storyDialog.Get();
    return storyDialogOver && globalData && globalData->FirstOpenFinished && ui && ui->IsMapScreenOpened() &&
           tutorial && tutorial->IsStepFinished(TutorialStepType::Step_smithy_4) &&
           !(storyDialog && storyDialog->HasDialog());
}

Engine::Routine PromoCodeController::WaitDialog() {
    while (!CanShowDialog())
        co_await Engine::NextFrame{};
    // Looked up again because frames may have passed since ShowDialogIfNeeded checked them. Ending
    // here leaves the introduction unshown, so a later refresh can try again.
    UI::StoryDialog::StoryDialog* storyDialog = _storyDialog.Get();
    const Engine::TextAsset* asset = _storyDialogAsset.Get();
    if (!storyDialog || !asset)
        co_return;
    const Engine::ObjectRef<PromoCodeController> self(this);
    // The global data root lives as long as the application.
    Data::GlobalData* globalData = _root->GetGlobalData();
    storyDialog->StartDialog(
        *asset,
        [globalData](const std::string& name, std::int32_t value) { globalData->SetStorylineValue(name, value); },
        [globalData](const std::string& name) { return globalData->GetStorylineValue(name); },
        [self] {
            if (PromoCodeController* controller = self.Get())
                controller->DialogFinished();
        },
        [] {});
    // Held until the dialog ends, so that a refresh meanwhile starts no second one.
    while (self.Get() && !self->_model.DialogShown())
        co_await Engine::NextFrame{};
}

void PromoCodeController::DialogFinished() {
    // Setting this ends the loop in WaitDialog and stops later refreshes from starting the dialog;
    // it happens even if the UI or the tutorial step is missing.
    _model.SetDialogShown(true);
    if (UI::Metagame::MetaGameUIController* ui = _metagameUIController.Get())
        ui->ScrollToLibrary();
    if (Game::Tutorial::TutorialStep* step = _tutorialStep.Get()) {
        step->Reinit();
        step->StartStep();
    }
}

// Does nothing while no UI controller is set.
void PromoCodeController::OpenLibraryWindow() {
    if (UI::Metagame::MetaGameUIController* ui = _metagameUIController.Get())
        ui->OpenWindowByType(Data::MapScreenState::Production_Library);
}

} // namespace Metagame::PromoCode
