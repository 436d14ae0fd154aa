/*
 * Checks the subscription window and its two platform footers by building small scenes by hand and
 * clicking their buttons. Parts are wired first, then initialised, either by activating the
 * window's object and running a frame or by calling Init directly. Results are read from the term
 * on the text, the recorded list of opened addresses and the unlock event.
 */
#include "metagame/store/SubscriptionWindow.h"
#include "metagame/store/Registration.h"

#include "tests/common/Scenario.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Metagame::Store {
namespace {

// Returns the button itself; the scene object made for it hangs under the given parent.
Engine::UI::Button* MakeButton(const std::string& name, Engine::SceneObject* parent) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<Engine::UI::Button>();
}

TEST(SubscriptionWindowTest, InitShowsTheAndroidFooterWithItsLinkAndOpeningRaisesTheUnlockCheck) {
    Halvo::Testing::Scenario scenario;
    RegisterTypes();
    // The table has one language, so the single entry in the term's array is its English value.
    // Loading is asserted because the link check below depends on it.
    ASSERT_EQ(Engine::Localization::LocalizationManager::LoadTermsFromJson(
                  R"({"languages": ["English"], "terms": {"privacy_url": ["https://example.org/privacy"]}})"),
              Engine::Localization::LoadStatus::Ok);
    SubscriptionAndroidConfig android;
    android.PrivacyUrl = "privacy_url";
    SubscriptionIOSConfig ios;
    ios.PrivacyUrl = "privacy_url";
    ios.SubscriptionIOSText = "ios_text";

    Engine::SceneObject* object = Engine::SceneObject::Create("SubscriptionWindow");
    // Kept inactive until the footers and the unlock type are set, so that activation finds the
    // window fully wired.
    object->SetActive(false);
    auto* window = object->AddComponent<SubscriptionWindow>();
    auto* androidState = Engine::SceneObject::Create("Android", object)->AddComponent<SubscriptionAndroidState>();
    auto* privacy = MakeButton("Privacy", &androidState->sceneObject());
    // This listener fails the test if it ever runs. The later Invoke therefore proves that the
    // footer clears the button before adding its own link.
    privacy->onClick().AddListener([] { FAIL() << "the footer drops earlier listeners"; });
    androidState->SetPrivacyButton(privacy);
    auto* iosState = Engine::SceneObject::Create("IOS", object)->AddComponent<SubscriptionIOSState>();
    window->SetFooters(androidState, &android, iosState, &ios);
    window->SetEntityUnlockType(EntityType::SubscriptionsUnlock);
    std::vector<EntityType> checked;
    window->checkUnlockEvent().AddListener([&checked](EntityType type) { checked.push_back(type); });
    object->SetActive(true);
    scenario.Tick();

    // The test never switches either footer object itself, so this difference comes from the
    // window.
    EXPECT_TRUE(androidState->sceneObject().activeSelf());
    EXPECT_FALSE(iosState->sceneObject().activeSelf());
    privacy->onClick().Invoke();
    ASSERT_FALSE(Engine::Application::OpenedUrls().empty());
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://example.org/privacy");

    // Activation and a frame must not raise the check; opening does.
    EXPECT_TRUE(checked.empty());
    // No frame runs after this call, so the event and the opened flag must both be set inside it,
    // without waiting for the 0.2 fade.
    window->OpenWithFade(0.2f);
    EXPECT_EQ(checked, std::vector<EntityType>{EntityType::SubscriptionsUnlock});
    EXPECT_TRUE(window->IsOpenedSelf());
}

TEST(SubscriptionWindowTest, TheIOSFooterShowsItsTextAndOpensBothLinks) {
    Halvo::Testing::Scenario scenario;
    RegisterTypes();
    SubscriptionIOSConfig config;
    // Here the configuration holds the addresses themselves instead of terms, and they must be
    // opened unchanged.
    config.PrivacyUrl = "https://example.org/privacy";
    config.TermOfUseUrl = "https://example.org/terms";
    config.SubscriptionIOSText = "ios_text";
    Engine::SceneObject* object = Engine::SceneObject::Create("IOS");
    auto* state = object->AddComponent<SubscriptionIOSState>();
    auto* privacy = MakeButton("Privacy", object);
    auto* terms = MakeButton("Terms", object);
    auto* textObject = Engine::SceneObject::Create("Text", object);
    textObject->AddComponent<Engine::UI::Text>();
    auto* text = textObject->AddComponent<Engine::UI::LocalizedText>();
    state->SetParts(privacy, terms, text);
    state->Init(&config);
    EXPECT_EQ(text->term(), "ios_text");
    terms->onClick().Invoke();
    privacy->onClick().Invoke();
    const auto opened = Engine::Application::OpenedUrls();
    // Stops the test before size() - 2, which would wrap round on a shorter list.
    ASSERT_GE(opened.size(), 2u);
    // Terms was clicked before Privacy, so it is the last but one. Counting from the end ignores
    // addresses recorded earlier.
    EXPECT_EQ(opened[opened.size() - 2], "https://example.org/terms");
    EXPECT_EQ(opened.back(), "https://example.org/privacy");
}

} // namespace
} // namespace Metagame::Store
