/*
 * Drives two popups that tell the player what is missing. One closes itself after three seconds of
 * real time and then runs an action; the other, on the map, closes by its buttons and can route to
 * the store. The first group shares a fixture that sets the time scale to zero, so a wait that
 * still ends shows that the popup counts unscaled time. Actions append to one list, which the
 * tests read between whole-second frames. The map tests invoke button clicks or go through the UI
 * controller instead, and involve no waiting.
 */
#include "ui/elements/ShortMoneyPopup.h"
#include "ui/elements/ShortMoneyPopupOnMap.h"
#include "ui/metagame/MetaGameUIController.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using UI::Elements::ShortMoneyPopup;
using UI::Elements::ShortMoneyPopupOnMap;

namespace {

// The battle's short-money note, with the game paused as the resurrect window leaves it.
class ShortMoneyPopupTest : public ::testing::Test {
protected:
    // The object stays inactive while the popup gets its text and format, so whatever it does on
    // activation finds both in place. Time stops last, once the popup is active.
    ShortMoneyPopupTest() {
        Engine::Localization::LocalizationManager::LoadTermsFromJson(
            R"({"languages":["English"],"terms":{"Battle/ShortMoney":["You need {0} more gems"]}})");
        auto* object = Engine::SceneObject::Create("shortMoney");
        object->SetActive(false);
        popup = object->AddComponent<ShortMoneyPopup>();
        text = Engine::SceneObject::Create("text", object)->AddComponent<Engine::UI::Text>();
        popup->SetText(text);
        popup->SetFormat("Battle/ShortMoney");
        object->SetActive(true);
        Engine::Time::SetTimeScale(0.0);
    }
    // The time scale is static state that outlives the fixture. Left at 0, it could stop scaled
    // time for the next test in the same process.
    ~ShortMoneyPopupTest() override { Engine::Time::SetTimeScale(1.0); }

    // Whole seconds of real time, one frame each.
    void Seconds(int seconds) { scenario.Tick(1.0, seconds); }

    // As a member it exists before the constructor body creates scene objects, and it is destroyed
    // after the destructor body has restored the time scale.
    Halvo::Testing::Scenario scenario;
    ShortMoneyPopup* popup = nullptr;
    Engine::UI::Text* text = nullptr;
    // Names of the actions that ran, in order; an empty list means that none has run yet.
    std::vector<std::string> ran;
};

// The number 25 replaces {0} in the loaded term. Two frames leave the popup open, the third
// reaches three seconds and closes it, and the five extra seconds show that the action does not
// run twice.
TEST_F(ShortMoneyPopupTest, ShowsTheMissingAmountAndClosesAfterThreeRealSecondsRunningTheAction) {
    popup->Open(25, [&] { ran.push_back("resurrect"); });
    EXPECT_EQ(text->text(), "You need 25 more gems");
    EXPECT_TRUE(popup->IsOpenedSelf());
    Seconds(2);
    EXPECT_TRUE(popup->IsOpenedSelf());
    EXPECT_TRUE(ran.empty());
    Seconds(1);
    EXPECT_FALSE(popup->IsOpenedSelf());
    EXPECT_EQ(ran, std::vector<std::string>{"resurrect"});
    Seconds(5);
    EXPECT_EQ(ran.size(), 1u);
}

// A string is shown as it is, while a number goes through the format. The first wait would end at
// second 3, but opening again at second 2 moves the end to second 5: at second 4 the popup is
// still open and nothing has run.
TEST_F(ShortMoneyPopupTest, OpeningAgainRestartsTheWaitWithTheNewActionOnly) {
    popup->Open("first", [&] { ran.push_back("first"); });
    Seconds(2);
    popup->Open("second", [&] { ran.push_back("second"); });
    EXPECT_EQ(text->text(), "second");
    Seconds(2);
    EXPECT_TRUE(popup->IsOpenedSelf()) << "three seconds from the second open, not the first";
    EXPECT_TRUE(ran.empty());
    Seconds(1);
    EXPECT_FALSE(popup->IsOpenedSelf());
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

// Closing at second 1 must drop both the timer and the action. The five further seconds pass well
// beyond second 3, where the action would otherwise have run.
TEST_F(ShortMoneyPopupTest, ACloseByHandCancelsTheTimedCloseAndItsAction) {
    popup->Open(5, [&] { ran.push_back("action"); });
    Seconds(1);
    popup->Close();
    Seconds(5);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(popup->IsOpenedSelf());
}

// The action opens the popup from inside the timed close, so whatever the popup does after calling
// it must leave the new wait alone. The second wait runs from second 3 to second 6, and both
// actions are recorded once.
TEST_F(ShortMoneyPopupTest, AnActionThatOpensThePopupAgainKeepsItOpenForTheNewWait) {
    popup->Open("first", [&] {
        ran.push_back("first");
        popup->Open("again", [&] { ran.push_back("again"); });
    });
    Seconds(3);
    EXPECT_TRUE(popup->IsOpenedSelf());
    Seconds(3);
    EXPECT_FALSE(popup->IsOpenedSelf());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "again"}));
}

// The error is logged by the open itself, before the wait starts, and a null action does not
// prevent the close after three seconds.
TEST_F(ShortMoneyPopupTest, WithoutAnActionItLogsAnErrorAndStillClosesOnTime) {
    Runtime::LogCapture log;
    popup->Open(3, nullptr);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "without an action"));
    Seconds(3);
    EXPECT_FALSE(popup->IsOpenedSelf());
}

// The brace in "{1 gems" is never closed, so formatting fails and the raw term is shown instead.
// The action here is empty but not null; a null one would log its own error and spoil the count of
// one.
TEST_F(ShortMoneyPopupTest, ABadTranslationIsShownUnformattedAndLogged) {
    Engine::Localization::LocalizationManager::LoadTermsFromJson(
        R"({"languages":["English"],"terms":{"Battle/Broken":["Need {1 gems"]}})");
    popup->SetFormat("Battle/Broken");
    Runtime::LogCapture log;
    popup->Open(7, [] {});
    EXPECT_EQ(text->text(), "Need {1 gems");
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
}

// Both buttons close the popup, but the close button must raise no routing event, while the store
// button raises one that carries the target screen and the reason for going there.
TEST(ShortMoneyPopupOnMapTest, TheStoreButtonClosesAndRoutesToTheStoreFromTheShortage) {
    Halvo::Testing::Scenario scenario;
    auto* object = Engine::SceneObject::Create("shortMoneyOnMap");
    object->SetActive(false);
    auto* popup = object->AddComponent<ShortMoneyPopupOnMap>();
    auto* textObject = Engine::SceneObject::Create("text", object);
    textObject->AddComponent<Engine::UI::Text>();
    auto* text = textObject->AddComponent<Engine::UI::LocalizedText>();
    auto* close = Engine::SceneObject::Create("close", object)->AddComponent<Engine::UI::Button>();
    auto* toStore = Engine::SceneObject::Create("toStore", object)->AddComponent<Engine::UI::Button>();
    popup->SetParts(text, close, toStore);
    std::vector<std::pair<Data::MapScreenState, Data::FromScreen>> routed;
    popup->openWindowEvent().AddListener(
        [&](Data::MapScreenState state, Data::FromScreen from) { routed.emplace_back(state, from); });
    object->SetActive(true);

    popup->Open(UI::Metagame::LocalizedString("Map/NotEnoughGold"));
    EXPECT_TRUE(popup->IsOpenedSelf());
    EXPECT_EQ(text->term(), "Map/NotEnoughGold");
    close->onClick().Invoke();
    EXPECT_FALSE(popup->IsOpenedSelf());
    EXPECT_TRUE(routed.empty());

    popup->Open(UI::Metagame::LocalizedString("Map/NotEnoughGold"));
    toStore->onClick().Invoke();
    EXPECT_FALSE(popup->IsOpenedSelf());
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].first, Data::MapScreenState::Store);
    EXPECT_EQ(routed[0].second, Data::FromScreen::ShortOfMoney);
}

// The UI controller's popup service reaches the map popup through its narrow interface.
TEST(ShortMoneyPopupOnMapTest, TheControllerOpensItWithTheText) {
    Halvo::Testing::Scenario scenario;
    auto* map = Engine::SceneObject::Create("map");
    auto* controller = map->AddComponent<UI::Metagame::MetaGameUIController>();
    auto* object = Engine::SceneObject::Create("shortMoneyOnMap", map);
    auto* popup = object->AddComponent<ShortMoneyPopupOnMap>();
    object->AddComponent<Engine::UI::Text>();
    auto* text = object->AddComponent<Engine::UI::LocalizedText>();
    // Both buttons are null, so the popup has to accept its parts and open without them.
    popup->SetParts(text, nullptr, nullptr);
    // The map popup takes the first of four places; the others stay null because the dialog opened
    // here does not need them.
    controller->SetPopups(popup, nullptr, nullptr, nullptr);
    controller->OpenShortMoneyDialog(UI::Metagame::LocalizedString("Map/NotEnoughMetal"));
    EXPECT_TRUE(popup->IsOpenedSelf());
    EXPECT_EQ(text->term(), "Map/NotEnoughMetal");
}

} // namespace
