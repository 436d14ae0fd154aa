/*
 * Covers two button helpers: ClickButton, which presses a button from code, and EventButtonUtils,
 * which attaches pointer handlers to one. The first test runs a table of scene arrangements and
 * counts the clicks that get through to a listener. The second adds three handlers to one button
 * and fires the pointer events by hand to see which run and in what order.
 */
#include "ui/utils/ClickButton.h"
#include "ui/utils/EventButtonUtils.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::UI::Button;
using Engine::UI::CanvasGroup;

// A button two levels under a panel, pressed from code; each in a fresh world.
struct Fixture {
    Fixture() {
        panel = Engine::SceneObject::Create("panel");
        auto* row = Engine::SceneObject::Create("row", panel);
        button = Engine::SceneObject::Create("button", row)->AddComponent<Button>();
        // The listener captures this fixture, so a Fixture has to stay where it was built; the
        // loop below makes each one in place and passes it by reference.
        button->onClick().AddListener([this] { ++clicks; });
        clicker = Engine::SceneObject::Create("clicker")->AddComponent<UI::Utils::ClickButton>();
        clicker->SetButton(button);
    }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* panel = nullptr;
    Button* button = nullptr;
    UI::Utils::ClickButton* clicker = nullptr;
    int clicks = 0;
};

} // namespace

TEST(ClickButtonTest, PressesOnlyWhatAPlayerCouldPress) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> arrange;
        int clicks;
    };
    // Each arrangement runs after the clicker has received its button, so the state must be judged
    // at the moment of the press. The open group expects 1 click, which shows that a group blocks
    // through its interactable flag and not by merely being there. With no button set, the press
    // must simply do nothing.
    const std::vector<Case> cases = {
        {"a live button", [](Fixture&) {}, 1},
        {"not interactable", [](Fixture& t) { t.button->SetInteractable(false); }, 0},
        {"inactive parent", [](Fixture& t) { t.panel->SetActive(false); }, 0},
        {"a blocking group on the panel",
         [](Fixture& t) { t.panel->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
        {"a blocking group on the button itself",
         [](Fixture& t) { t.button->sceneObject().AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
        {"an open group on the panel", [](Fixture& t) { t.panel->AddComponent<CanvasGroup>(); }, 1},
        {"no button", [](Fixture& t) { t.clicker->SetButton(nullptr); }, 0},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps a disabled button or an added group from leaking into
        // the next one.
        Fixture t;
        c.arrange(t);
        t.clicker->Click();
        EXPECT_EQ(t.clicks, c.clicks) << c.name;
    }
}

TEST(EventButtonUtilsTest, AddsAnEntryOfTheTypeAndATriggerWhenMissing) {
    Halvo::Testing::TestWorld world;
    auto* button = Engine::SceneObject::Create("button")->AddComponent<Button>();
    std::vector<std::string> seen;
    UI::Utils::EventButtonUtils::InitEventButton(
        *button, Engine::UI::EventTriggerType::PointerDown,
        [&seen](Engine::UI::PointerEventData& data) { seen.push_back("down " + std::to_string(data.pointerId)); });
    UI::Utils::EventButtonUtils::InitEventButton(*button, Engine::UI::EventTriggerType::PointerUp,
                                                 [&seen](Engine::UI::PointerEventData&) { seen.push_back("up"); });
    // A second handler for the same event type must be added beside the first, not replace it.
    UI::Utils::EventButtonUtils::InitEventButton(*button, Engine::UI::EventTriggerType::PointerDown,
                                                 [&seen](Engine::UI::PointerEventData&) { seen.push_back("down 2"); });

    auto triggers = button->sceneObject().GetComponents<Engine::UI::EventTrigger>();
    // The button started without a trigger: the first call adds one and the later calls reuse it,
    // giving one component with three entries.
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers.front()->triggers().size(), 3u);
    Engine::UI::PointerEventData data;
    data.pointerId = 4;
    triggers.front()->OnPointerDown(data);
    triggers.front()->OnPointerUp(data);
    // The pointer id 4 reaches the first handler, while "down 2" is a fixed label. Handlers of one
    // type run in the order they were added, and the release handler stays silent until
    // OnPointerUp.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 4", "down 2", "up"}));
}
