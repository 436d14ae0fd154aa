/*
 * Drives the sign-in controller through its buttons and checks what the player sees. Before each
 * test the fixture builds a small scene, configures the controller with the widgets and a scripted
 * facade, and ticks the world once. A test then sets the facade's answer and clicks the auth
 * button. The answer is a finished task, so the text and button states are checked right after the
 * click, without another tick.
 */
#include "services/cloud/AuthController.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using namespace Halvo;

namespace {

class ScriptedFacade final : public Auth::IAuthFacade {
public:
    Auth::AuthenticationResponse answer;
    // Lets a test prove that one click makes exactly one request.
    int calls = 0;
    Engine::Task<Auth::AuthenticationResponse> Authenticate(Auth::AuthenticationRequest) override {
        ++calls;
        return Engine::Task<Auth::AuthenticationResponse>::FromResult(answer);
    }
};

class AuthControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* root = Engine::SceneObject::Create("sample");
        auth = Engine::SceneObject::Create("auth", root)->AddComponent<Engine::UI::Button>();
        save = Engine::SceneObject::Create("save", root)->AddComponent<Engine::UI::Button>();
        load = Engine::SceneObject::Create("load", root)->AddComponent<Engine::UI::Button>();
        result = Engine::SceneObject::Create("result", root)->AddComponent<Engine::UI::Text>();
        controller = root->AddComponent<Cloud::AuthController>();
        // The controller is configured before the tick, so its first frame already has its
        // widgets. It gets the facade's address, which lets a test change the answer after SetUp
        // has run.
        controller->Configure({auth, save, load, result, Auth::AuthProviderType::Default, nullptr, &facade});
        world.Tick();
    }

    Halvo::Testing::TestWorld world;
    ScriptedFacade facade;
    Engine::UI::Button* auth = nullptr;
    Engine::UI::Button* save = nullptr;
    Engine::UI::Button* load = nullptr;
    Engine::UI::Text* result = nullptr;
    Cloud::AuthController* controller = nullptr;
};

} // namespace

TEST_F(AuthControllerTest, SaveAndLoadCannotBePressedBeforeASuccessfulSignIn) {
    EXPECT_FALSE(save->interactable());
    EXPECT_FALSE(load->interactable());
    // Click reports whether the press was accepted, so a disabled button must return false as well
    // as look disabled.
    EXPECT_FALSE(save->Click());
    EXPECT_FALSE(load->Click());
}

TEST_F(AuthControllerTest, AFailedSignInShowsTheErrorAndKeepsSaveAndLoadDisabled) {
    facade.answer.status = Auth::AuthStatus::Failed;
    facade.answer.errorMessage = "sign-in unavailable";
    ASSERT_TRUE(auth->Click());
    EXPECT_EQ(facade.calls, 1);
    EXPECT_EQ(result->text(), "sign-in unavailable");
    EXPECT_FALSE(save->interactable());
    EXPECT_FALSE(load->interactable());
    // The auth button stays usable after a failure so that the player can try again.
    EXPECT_TRUE(auth->interactable());
    EXPECT_FALSE(controller->user().has_value());
}

TEST_F(AuthControllerTest, ASuccessfulSignInShowsTheUserAndEnablesSaveAndLoad) {
    facade.answer.status = Auth::AuthStatus::Succeeded;
    facade.answer.user = Auth::HalvoUser("G", "1234");
    ASSERT_TRUE(auth->Click());
    // The text is provider and id joined by a colon, so "G" and "1234" show as "G:1234".
    EXPECT_EQ(result->text(), "G:1234");
    EXPECT_TRUE(save->interactable());
    EXPECT_TRUE(load->interactable());
    ASSERT_TRUE(controller->user().has_value());
    EXPECT_EQ(controller->user()->FormatWithProvider(), "G:1234");
}
