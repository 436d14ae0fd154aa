/*
 * Drives the library panel in a scene built from a JSON template, with a recorded analytics back
 * end, a dialog made for tests and the panel double in place of real input and text fields. The
 * fixture's constructor builds the scene and the controller; most tests then call Inject and
 * refresh the panel before they type or click. Clicks go through the buttons' own events, so the
 * wiring in the template is tested too. Reported events are read after a tick of the scenario.
 */
#include "tests/metagame/promocode/LibraryPanelDouble.h"
#include "tests/metagame/promocode/PromoCodeTestSupport.h"

#include "metagame/promocode/EnterPromoCodeButton.h"
#include "metagame/promocode/LibraryButtonStatePanel.h"
#include "metagame/promocode/PanelInjector.h"
#include "metagame/promocode/SharePromoButton.h"
#include "metagame/promocode/SwitchButtonsStateButton.h"

#include "data/tables/PromoDailyRewardsConfig.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/share/ShareSheet.h"
#include "platform/ui/Text.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/ui/metagame/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::PromoCode::LibraryPanelState;
using PromoCodeTesting::LibraryPanelDouble;

// The library panel's parts under their injector, as a scene places them: the tab panel with its two texts, the
// dot and the share tab's button; the enter and share buttons; the panel double.
constexpr const char* PanelTemplate = R"({"objects": [{"name": "Library", "components": [
    {"type": "PanelInjector", "id": 1}], "children": [
  {"name": "Tabs", "components": [{"type": "LibraryButtonStatePanel", "id": 2, "fields": {
      "_firstText": {"ref": 3}, "_secondText": {"ref": 4}, "_newPromoDot": {"ref": 5},
      "_activeColor": [1, 1, 0, 1], "_inactiveColor": [0.5, 0.5, 0.5, 1]}}], "children": [
    {"name": "First", "components": [{"type": "Text", "id": 3}]},
    {"name": "Second", "components": [{"type": "Text", "id": 4}]},
    {"name": "Dot", "id": 5, "active": false},
    {"name": "ShareTab", "components": [{"type": "Button", "id": 6},
        {"type": "SwitchButtonsStateButton", "fields": {"_state": 1, "_button": {"ref": 6}}}]},
    {"name": "BuildingTab", "components": [{"type": "Button", "id": 7},
        {"type": "SwitchButtonsStateButton", "fields": {"_state": 0, "_button": {"ref": 7}}}]}]},
  {"name": "Enter", "components": [{"type": "Button", "id": 8},
      {"type": "EnterPromoCodeButton", "id": 9, "fields": {"_button": {"ref": 8}}}]},
  {"name": "Share", "components": [{"type": "Button", "id": 10},
      {"type": "SharePromoButton", "id": 11, "fields": {"_button": {"ref": 10}, "_subject": "Promo/ShareSubject",
        "_shareText": "Promo/ShareText"}}]},
  {"name": "Panel", "components": [{"type": "Test.LibraryPanel", "fields": {"_statePanel": {"ref": 2},
      "_enterButton": {"ref": 9}, "_shareButton": {"ref": 11}, "_errorTitle": "Promo/ErrorTitle",
      "_repetitionText": "Promo/Repeated", "_wrongCodeText": "Promo/Wrong"}}]}]}]})";

// The ids and refs in the template tie the parts together, and the tests find objects by path, so
// a renamed object there must be renamed in the Find calls as well.
class LibraryPanelTest : public PromoCodeTesting::PromoCodeFixture {
protected:
    LibraryPanelTest() {
        events = Halvo::Testing::RecordingBackEnd::Install();
        // Must come before the template is read, which names the double's type.
        PromoCodeTesting::RegisterLibraryPanelDouble();
        // The share sheet is a single shared instance; without the reset, requests of an earlier
        // test could add to the one that the sharing test counts.
        Engine::Sdk::Share::ShareSheet::Reset();
        scenario.Tick();
        auto read = Engine::Template::Read(PanelTemplate, "Library.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        // Kept in the fixture, so the template lives on beside the scene object made from it.
        panelTemplate = std::move(read).value();
        library = Engine::Object::Instantiate(panelTemplate.get());
        injector = library->GetComponent<Metagame::PromoCode::PanelInjector>();
        tabs = Find("Tabs")->GetComponent<Metagame::PromoCode::LibraryButtonStatePanel>();
        enter = Find("Enter")->GetComponent<Metagame::PromoCode::EnterPromoCodeButton>();
        share = Find("Share")->GetComponent<Metagame::PromoCode::SharePromoButton>();
        panel = Find("Panel")->GetComponent<LibraryPanelDouble>();
        dialog = std::make_unique<DialogTest::DialogParts>(library);
        // The dialog reaches the injector ahead of the test's own Inject call, which carries the
        // controller and the rewards.
        injector->SetSimpleDialog(dialog->dialog);
        promo = Controller();
    }
    // The sharing test loads terms into the shared localization manager. Resetting after each test
    // keeps them from the tests that compare bare keys.
    ~LibraryPanelTest() override { Engine::Localization::LocalizationManager::ResetForTests(); }

    // Answers null for a path that isn't in the scene. The callers follow the result directly, so
    // a wrong path ends in a crash, not a failed check.
    Engine::SceneObject* Find(const std::string& path) const {
        Engine::Transform* found = library->transform().Find(path);
        return found ? &found->sceneObject() : nullptr;
    }
    // The controller's initialisation hands the injector what the panel uses.
    void Inject(const std::vector<Metagame::MetagameTablesData::PromoDailyRewardsConfig>* rewards) {
        // The rewards may be null for tests in which no valid code is entered through the panel.
        // The last three arguments stay null throughout, so the introduction has no story to play.
        injector->Inject(promo, rewards, nullptr, nullptr, nullptr);
    }
    // Returns copies in the order of reporting, so later events don't change a list already taken.
    std::vector<Halvo::Testing::ReportedEvent> Reported(const std::string& name) const {
        std::vector<Halvo::Testing::ReportedEvent> found;
        std::copy_if(events->begin(), events->end(), std::back_inserter(found),
                     [&](const auto& event) { return event.name == name; });
        return found;
    }

    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
    std::unique_ptr<Engine::Template> panelTemplate;
    Engine::SceneObject* library = nullptr;
    Metagame::PromoCode::PanelInjector* injector = nullptr;
    Metagame::PromoCode::LibraryButtonStatePanel* tabs = nullptr;
    Metagame::PromoCode::EnterPromoCodeButton* enter = nullptr;
    Metagame::PromoCode::SharePromoButton* share = nullptr;
    LibraryPanelDouble* panel = nullptr;
    std::unique_ptr<DialogTest::DialogParts> dialog;
    Metagame::PromoCode::PromoCodeController* promo = nullptr;
};

TEST_F(LibraryPanelTest, TheTabsSwitchOnTheirButtonsColourTheTextsHideTheDotAndAreReported) {
    EXPECT_EQ(tabs->currentState(), LibraryPanelState::Building) << "the panel opens on the building tab";
    // The first text belongs to the building tab and the second to the share tab: the active
    // colour, yellow here, marks the current one.
    auto* first = Find("Tabs/First")->GetComponent<Engine::UI::Text>();
    auto* second = Find("Tabs/Second")->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(first->color(), (Engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(second->color(), (Engine::Color{0.5f, 0.5f, 0.5f, 1}));

    std::vector<LibraryPanelState> raised;
    // The scoped subscription lasts as long as this variable. The handler fills the vector by
    // reference, so the vector must be declared first and destroyed last.
    auto subscription = tabs->StateChanged.SubscribeScoped([&](LibraryPanelState state) { raised.push_back(state); });
    tabs->SetNewPromoDot();
    EXPECT_TRUE(Find("Tabs/Dot")->activeSelf());
    // The button's component carries state 1 in the template, which is the share tab; state 0 is
    // the building tab.
    Find("Tabs/ShareTab")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    EXPECT_EQ(tabs->currentState(), LibraryPanelState::Share);
    EXPECT_EQ(first->color(), (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(second->color(), (Engine::Color{1, 1, 0, 1}));
    EXPECT_FALSE(Find("Tabs/Dot")->activeSelf()) << "the share tab shows the new code";
    // A second click on the tab that is already current. The three clicks make two changes, so two
    // states are raised and two events reported.
    Find("Tabs/ShareTab")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    Find("Tabs/BuildingTab")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    EXPECT_EQ(raised, (std::vector<LibraryPanelState>{LibraryPanelState::Share, LibraryPanelState::Building}))
        << "switching to the current tab changes nothing";

    scenario.Tick();
    const auto reported = Reported("Library");
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].Get<std::string>("State"), "Share");
    EXPECT_EQ(reported[1].Get<std::string>("State"), "Building");
}

TEST_F(LibraryPanelTest, ARefreshShowsTheCodeAndCountsAndTheEnterButtonFollowsTheFieldAndTheLimit) {
    Inject(nullptr);
    // The argument tells whether the building is unlocked. False still refreshes the code, the
    // counts and the button, but leaves the introduction alone.
    panel->Refresh(false);
    EXPECT_FALSE(promo->dialogWaitRunning()) << "the introduction waits for the building's unlock";
    ASSERT_FALSE(promo->CurrentPromo().empty()) << "a new player's first refresh draws the code";
    EXPECT_EQ(panel->shownCode, promo->CurrentPromo());
    EXPECT_EQ(share->code(), promo->CurrentPromo());
    EXPECT_TRUE(Find("Tabs/Dot")->activeSelf()) << "a new code";
    EXPECT_EQ(panel->shownEntered, 0);
    EXPECT_EQ(panel->shownAllowed, 3);
    Engine::UI::Button* button = enter->button();
    EXPECT_FALSE(button->interactable()) << "the field is empty";
    // The double refreshes the enter button after each change of the field, so the button follows
    // at once. A single word is enough to enable it: whether the code is valid is decided on
    // entering.
    panel->Type("Кот");
    EXPECT_TRUE(button->interactable());

    // UseCode records what it is given without validating it, so made-up codes are enough to reach
    // the limit of three.
    for (int i = 0; i < 3; ++i)
        promo->UseCode("Code" + std::to_string(i));
    // Captures from here on, so it must stand before the refresh. The field still holds a word,
    // which leaves the limit as the reason for the disabled button.
    const Runtime::LogCapture log;
    panel->Refresh(true);
    EXPECT_FALSE(button->interactable()) << "the day's limit";
    EXPECT_EQ(panel->shownEntered, 3);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "no story dialog or script for the library's introduction"))
        << "the unlocked building asks for the introduction";
    // With no story injected the request ends in the warning, and no wait for a dialog is left
    // running.
    EXPECT_FALSE(promo->dialogWaitRunning());
}

TEST_F(LibraryPanelTest, TheShareTabCountsDownToTheComingUtcMidnight) {
    Inject(nullptr);
    panel->Refresh(false);
    // The fixture's clock stands at noon UTC on 1 January 2026, twelve hours before the change.
    EXPECT_EQ(panel->RefreshTimeText(), "12:00:00");
    SetUtc(2026, 1, 1, 23, 59, 59);
    EXPECT_EQ(panel->RefreshTimeText(), "00:00:01");
    // Five seconds past the change the stored refresh time still lies at midnight, so the
    // difference is negative. The text stops at zero until a refresh moves that time on.
    SetUtc(2026, 1, 2, 0, 0, 5);
    EXPECT_EQ(panel->RefreshTimeText(), "00:00:00") << "past the change until the next refresh";
}

TEST_F(LibraryPanelTest, ARefusedCodeOpensItsErrorDialogWhoseOkClearsTheField) {
    Inject(nullptr);
    panel->Refresh(false);
    struct Case {
        std::string code;
        const char* text;
    };
    // Used up beforehand, so that the last case is a repetition. It also accounts for the count of
    // one at the end, which the three refusals must leave as it is.
    promo->UseCode("КотРыбаАльфа");
    // The cases are a code of one word, the player's own code and a code already used. The first
    // two share one text; a repetition has its own.
    for (const Case& c : {Case{"Кот", "Promo/Wrong"}, Case{promo->CurrentPromo(), "Promo/Wrong"},
                          Case{"КотРыбаАльфа", "Promo/Repeated"}}) {
        panel->Type(c.code);
        panel->EnterPromo();
        EXPECT_TRUE(dialog->dialog->IsOpenedSelf()) << c.code;
        EXPECT_EQ(dialog->text->term(), c.text) << c.code;
        EXPECT_EQ(dialog->title->term(), "Promo/ErrorTitle");
        EXPECT_EQ(panel->field, c.code) << "kept until OK";
        // The OK click does the clearing, not the refusal itself. Each round therefore starts with
        // an empty field again.
        dialog->ok->onClick().Invoke();
        EXPECT_TRUE(panel->field.empty());
    }
    EXPECT_EQ(promo->TodayEnteredCodes(), 1) << "nothing recorded";
}

TEST_F(LibraryPanelTest, AValidCodeWithoutAChestForItsLevelIsRefusedUnusedAndLogged) {
    // An empty table, not a null one: the lookup runs and finds no row. The new player's building
    // level 0 asks for day 1.
    const std::vector<Metagame::MetagameTablesData::PromoDailyRewardsConfig> noRows;
    Inject(&noRows);
    panel->Refresh(false);
    const std::string theirs = AnotherPlayersCode();
    panel->Type(theirs);
    const Runtime::LogCapture log;
    // The reward has to be found before the code is recorded. In the other order the player would
    // spend the code and an entry of the day without getting a chest.
    panel->EnterPromo();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no daily reward row for day 1"));
    EXPECT_EQ(promo->TodayEnteredCodes(), 0);
    EXPECT_EQ(promo->ValidatePromo(theirs), Metagame::PromoCode::ValidationResult::Passed) << "still unused";
    // This is a fault in the data and not in the code typed, so the field keeps its text and no
    // error dialog opens.
    EXPECT_EQ(panel->field, theirs);
    EXPECT_FALSE(dialog->dialog->IsOpenedSelf());
}

TEST_F(LibraryPanelTest, SharingOpensTheSheetWithTheSubjectAndTheCodeInTheTextAndReportsItsAnswer) {
    using Engine::Localization::LocalizationManager;
    // The terms have to be loaded before the click. The first line names the columns, and {0} in
    // the share text is where the code goes.
    ASSERT_EQ(LocalizationManager::LoadTermsFromCsv("Key,English\nPromo/ShareSubject,Library code\n"
                                                    "Promo/ShareText,Enter {0} in your library\n"),
              Engine::Localization::LoadStatus::Ok);
    Inject(nullptr);
    panel->Refresh(false);
    // The answer is set in advance, since the sheet is opened and answered within the run of the
    // test: the result, then the target that was chosen.
    Engine::Sdk::Share::ShareSheet::Instance().SetAnswer({Engine::Sdk::Share::ShareResult::Shared, "com.chat"});
    Find("Share")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    const auto& requests = Engine::Sdk::Share::ShareSheet::Instance().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Library code");
    EXPECT_EQ(requests[0].text, "Enter " + promo->CurrentPromo() + " in your library");

    // Gives the sheet's answer and the event that follows from it several frames to arrive.
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    const auto reported = Reported("PromoCodeShare");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].Get<std::string>("Result"), "Shared");
    EXPECT_EQ(reported[0].Get<std::string>("ShareTarget"), "com.chat");
}

} // namespace
