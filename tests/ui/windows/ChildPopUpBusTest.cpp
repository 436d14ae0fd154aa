/*
 * Checks that a pop-up's token signals the bus's listeners with true when it is made and with
 * false when it is disposed. The fixture puts a bus on a bare scene object and records the signals
 * in order, so the expected vectors check their number as well as their values. The last test
 * loads the settings template instead and notifies through the support form's controller rather
 * than the bus.
 */
#include "ui/windows/ChildPopUpBus.h"
#include "ui/windows/Registration.h"

#include "services/support/FeedbackController.h"

#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace UI::Windows {
namespace {

class ChildPopUpBusTest : public ::testing::Test {
protected:
    ChildPopUpBusTest() {
        bus = Engine::SceneObject::Create("Settings")->AddComponent<ChildPopUpBus>();
        bus->onChildPopup.AddListener([this](bool visible) { seen.push_back(visible); });
    }

    // Declared first, so it is constructed before the constructor body creates a scene object, and
    // destroyed after the other members.
    Halvo::Testing::Scenario scenario;
    ChildPopUpBus* bus = nullptr;
    std::vector<bool> seen;
};

TEST_F(ChildPopUpBusTest, APopUpIsOpenUntilItsTokenIsDisposedOnce) {
    auto token = bus->NotifyChildPopUp();
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(seen, std::vector<bool>{true});
    token->Dispose();
    // A signal from this second call would add a third value to seen and fail the comparison.
    token->Dispose();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ChildPopUpBusTest, ATokenOutlivingTheBusDoesNothing) {
    auto token = bus->NotifyChildPopUp();
    // bus dangles from here on, so the rest of the test uses only the token and seen.
    Engine::Object::DestroyImmediate(&bus->sceneObject());
    token->Dispose();
    EXPECT_EQ(seen, std::vector<bool>{true});
}

// The sample settings template wires the support form's controller to the window's bus.
TEST(SettingsTemplateTest, TheSupportFormSignalsThroughTheSettingsBus) {
    Halvo::Testing::Scenario scenario;
    Engine::TestDataRoot root;
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    RegisterTypes();
    auto* proto = Engine::Resources::Load<Engine::Template>("UI/Settings");
    ASSERT_NE(proto, nullptr);
    Engine::SceneObject* settings = Engine::Object::Instantiate(proto);
    ASSERT_NE(settings, nullptr);
    auto* bus = settings->GetComponent<ChildPopUpBus>();
    ASSERT_NE(bus, nullptr);
    std::vector<bool> seen;
    bus->onChildPopup.AddListener([&](bool visible) { seen.push_back(visible); });
    auto* support = settings->GetComponentInChildren<Halvo::Support::FeedbackController>();
    ASSERT_NE(support, nullptr);
    // Called on the form while the listener sits on the bus, so seen fills only if the template
    // connects the two.
    auto token = support->NotifyChildPopUp();
    ASSERT_NE(token, nullptr);
    token->Dispose();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace UI::Windows
