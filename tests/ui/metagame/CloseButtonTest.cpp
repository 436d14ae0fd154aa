/*
 * Checks the corner button that switches between home, map, window and quest forms, one button for
 * each. The fixture wires four buttons and listens to three of the events, noting each one raised
 * by name. Tests open a state, read which buttons are visible, and click one to see whether its
 * event is raised or handed to a given action.
 */
#include "ui/metagame/CloseButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using UI::Metagame::View::CloseButton;
using UI::Metagame::View::StateCloseButton;

namespace {

class CloseButtonTest : public ::testing::Test {
protected:
    // Must stay above root, whose initializer already creates a scene object and so needs a world.
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* root = Engine::SceneObject::Create("corner");
    std::vector<Engine::UI::Button*> buttons;
    CloseButton* corner = nullptr;
    std::vector<std::string> raised;

    CloseButtonTest() {
        // The object stays inactive until the buttons are set, so the component is not activated
        // without them.
        root->SetActive(false);
        for (const char* name : {"home", "map", "window", "quest"})
            buttons.push_back(Engine::SceneObject::Create(name, root)->AddComponent<Engine::UI::Button>());
        corner = root->AddComponent<CloseButton>();
        corner->SetButtons(buttons[0], buttons[1], buttons[2], buttons[3]);
        root->SetActive(true);
        corner->toHomeEvent().AddPersistentListener([this] { raised.push_back("home"); });
        corner->toMapEvent().AddPersistentListener([this] { raised.push_back("map"); });
        corner->closeQuestEvent().AddPersistentListener([this] { raised.push_back("quest"); });
    }

    // "1" for each button group shown, in the order home, map, window, quest.
    std::string Shown() const {
        // A button counts as shown when its group is opaque and takes input. A half-set group,
        // such as one visible but not interactable, reads as 0.
        std::string shown;
        for (auto* button : buttons) {
            auto* group = button->sceneObject().GetComponent<Engine::UI::CanvasGroup>();
            shown += group->alpha() == 1.0f && group->interactable() && group->blocksRaycasts() ? '1' : '0';
        }
        return shown;
    }
};

} // namespace

TEST_F(CloseButtonTest, EachStateShowsItsOneButtonWhichRaisesItsEventOrHandsItToTheAction) {
    const struct {
        StateCloseButton state;
        std::string shown;
    } cases[] = {{StateCloseButton::ToHome, "1000"},
                 {StateCloseButton::ToMap, "0100"},
                 {StateCloseButton::CloseWindow, "0010"},
                 {StateCloseButton::CloseQuest, "0001"},
                 {StateCloseButton::Hide, "0000"}};
    for (const auto& c : cases) {
        // States are opened one after another with no reset between them, so each case also proves
        // that the previous button was hidden.
        corner->Open(c.state);
        EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.state);
        EXPECT_EQ(corner->state(), c.state);
    }
    corner->Open(StateCloseButton::ToMap);
    buttons[1]->onClick().Invoke();
    EXPECT_EQ(raised, (std::vector<std::string>{"map"}));

    int asked = 0;
    corner->Open(StateCloseButton::CloseQuest, false, [&](Engine::UI::UIEvent<>& event) {
        ++asked;
        // The action receives the corner's own event by reference, so it could raise it later.
        // This one does not, and the list of raised events stays at one entry.
        EXPECT_EQ(&event, &corner->closeQuestEvent());
    });
    buttons[3]->onClick().Invoke();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(raised.size(), 1u) << "the action decides whether the event is raised";
}

TEST_F(CloseButtonTest, ATemporaryStateGivesWayToTheRememberedOneAndHideKeepsTheListeners) {
    corner->Open(StateCloseButton::ToMap);
    // Passing false shows the state without remembering it, so OpenLastState returns to ToMap.
    corner->Open(StateCloseButton::Hide, false);
    EXPECT_EQ(Shown(), "0000");
    // Exactly one listener remains: hiding neither removes it nor adds another.
    EXPECT_EQ(buttons[1]->onClick().listenerCount(), 1u);
    corner->OpenLastState();
    EXPECT_EQ(Shown(), "0100");

    corner->Open(static_cast<StateCloseButton>(9)); // remembered, shows nothing new
    EXPECT_EQ(Shown(), "0100");
    EXPECT_EQ(static_cast<int>(corner->state()), 9);
}
