/*
 * Loads a map scene from a JSON template, with test doubles in the place of most windows, and
 * checks how its MetaGameUIController uses them. The constructor registers the component types and
 * the method name, Build turns the template into a live scene, and Child finds the doubles in it
 * by object name. The tests then call the controller and compare what it returns or passes on with
 * what the doubles hold. The names in the registrations, in the JSON and in the Child calls have
 * to match, since nothing but these strings connects them.
 */
#include "ui/metagame/MetaGameUIController.h"

#include "ui/metagame/GameTextSettings.h"
#include "ui/metagame/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/Log.h"
#include "platform/ui/PersistentCall.h"
#include "tests/common/TestWorld.h"
#include "tests/ui/metagame/StoryDialogRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using UI::Metagame::IAdsFader;
using UI::Metagame::IAuthProvidersWindow;
using UI::Metagame::IChestInfoPopup;
using UI::Metagame::IPremiumAccessWindow;
using UI::Metagame::IStoryDialog;
using UI::Metagame::MetaGameUIController;

namespace Metagame {
// These classes are defined empty because make_shared needs a complete type. The tests compare
// only the pointers, so no content is needed.
class PremiumAccessInfo {};
class ChestFillingInfo {};
class HeroInfo {};
} // namespace Metagame

namespace {

// Stand-ins for the windows of later screens, noting what the controller asks of them.
using StoryDialogDouble = DialogTest::StoryDialogRecorder;

// Keeps the records themselves and not just a count, so a test can check that the very same object
// arrived.
struct PremiumAccessDouble final : Engine::Component, IPremiumAccessWindow {
    void Refresh(const std::shared_ptr<::Metagame::PremiumAccessInfo>& info) override { refreshed.push_back(info); }
    void OpenWithFade() override { ++opened; }
    std::vector<std::shared_ptr<::Metagame::PremiumAccessInfo>> refreshed;
    int opened = 0;
};

// The methods do nothing, as the tests only compare this component's address with what the
// controller returns.
struct ChestInfoDouble final : Engine::Component, IChestInfoPopup {
    void SetInfo(const std::shared_ptr<::Metagame::ChestFillingInfo>&) override {}
    void OpenWithFade(float) override {}
};

struct AdsFaderDouble final : Engine::Component, IAdsFader {
    void SetVisible(bool) override {}
};

// Hands back a promise that is already complete, so a caller awaiting the dialog would go on at
// once.
struct AuthWindowDouble final : Engine::Component, IAuthProvidersWindow {
    Halvo::Core::Asyncs::Promise<> ShowDialog() override {
        Halvo::Core::Asyncs::Promise<> done;
        done.SetResult();
        return done;
    }
};

// A hero view that the map's file binds to the controller's fill event.
struct HeroViewDouble final : Engine::Component {
    // The parameter has to match what the fill event passes, because the scene binds this method
    // to the event by name.
    void Fill(const std::shared_ptr<::Metagame::HeroInfo>& info) { filled.push_back(info); }
    std::vector<std::shared_ptr<::Metagame::HeroInfo>> filled;
};

class SharedWindowsTest : public ::testing::Test {
protected:
    SharedWindowsTest() {
        // Registration comes before any Build, since the template creates its components by these
        // type names.
        UI::Metagame::RegisterTypes();
        Engine::ComponentRegistry::Register<StoryDialogDouble>("Test.StoryDialog");
        Engine::ComponentRegistry::Register<PremiumAccessDouble>("Test.PremiumAccessWindow");
        Engine::ComponentRegistry::Register<ChestInfoDouble>("Test.ChestInfoPopup");
        Engine::ComponentRegistry::Register<AdsFaderDouble>("Test.AdsFader");
        Engine::ComponentRegistry::Register<AuthWindowDouble>("Test.AuthProvidersWindow");
        Engine::ComponentRegistry::Register<HeroViewDouble>("Test.HeroView");
        // "Fill" is the name that the "method" entry of the scene's _heroFillEvent refers to.
        Engine::UI::PersistentMethods::Register("Fill", &HeroViewDouble::Fill);
    }

    // The map screen's UI controller as a scene file wires it.
    MetaGameUIController* Build() {
        auto texts = std::make_unique<UI::Metagame::GameTextSettings>();
        texts->SetTextSettings({{UI::Metagame::MetagameTextSettingType::LoadData, "", "load_text"}});
        // The key has to equal the "asset" value of _textSettings below, and the override has to
        // be in place before the scene is read. Ownership of the settings passes to Resources
        // here.
        Engine::Resources::AddOverride("UI/GameTextSettings", std::move(texts));
        // Each "ref" number points to the component with the same "id" among the children, so the
        // two sets have to be changed together.
        auto read = Engine::Template::Read(R"({"objects": [{"name": "Map", "components": [
            {"type": "MetaGameUIController", "fields": {
              "_storyDialog": {"ref": 1}, "_premiumAccessWindow": {"ref": 2}, "_chestInfoPopup": {"ref": 3},
              "_adsFader": {"ref": 4}, "_authProvidersWindow": {"ref": 5}, "_questButton": {"ref": 6},
              "_textSettings": {"asset": "UI/GameTextSettings"},
              "_heroFillEvent": [{"target": {"ref": 7}, "method": "Fill"}]}}],
          "children": [
            {"name": "Story", "components": [{"type": "Test.StoryDialog", "id": 1}]},
            {"name": "Premium", "components": [{"type": "Test.PremiumAccessWindow", "id": 2}]},
            {"name": "ChestInfo", "components": [{"type": "Test.ChestInfoPopup", "id": 3}]},
            {"name": "AdsFader", "components": [{"type": "Test.AdsFader", "id": 4}]},
            {"name": "Auth", "components": [{"type": "Test.AuthProvidersWindow", "id": 5}]},
            {"name": "QuestButton", "components": [{"type": "BaseWindow", "id": 6}]},
            {"name": "HeroView", "components": [{"type": "Test.HeroView", "id": 7}]}]}]})",
                                           "Map.prefab.json");
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here with its message and null is returned.
        EXPECT_TRUE(read.Ok()) << read.message();
        if (!read.Ok())
            return nullptr;
        // The tests work on an instance made from the template, not on the template's own objects.
        map = Engine::Object::Instantiate(read.value().get());
        return map ? map->GetComponent<MetaGameUIController>() : nullptr;
    }

    // Gives null both when no child has the name and when the child lacks the component. Call it
    // only after Build has succeeded, because map is used without a check.
    template <class T> T* Child(const char* name) {
        Engine::Transform* child = map->transform().Find(name);
        return child ? child->GetComponent<T>() : nullptr;
    }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* map = nullptr;
};

} // namespace

TEST_F(SharedWindowsTest, AScenesControllerHandsOutTheWindowsItWasWiredWith) {
    MetaGameUIController* controller = Build();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetChestInfoPopup(), Child<ChestInfoDouble>("ChestInfo"));
    EXPECT_EQ(controller->GetAdsFader(), Child<AdsFaderDouble>("AdsFader"));
    EXPECT_EQ(controller->GetAuthProvidersWindow(), Child<AuthWindowDouble>("Auth"));
    // This child carries the type "BaseWindow" and not one of the test doubles registered above.
    EXPECT_EQ(controller->GetQuestButton(), Child<UI::Metagame::Windows::MainWindow::BaseWindow>("QuestButton"));
    EXPECT_EQ(controller->GetSettingStringParametr(UI::Metagame::MetagameTextSettingType::LoadData).term, "load_text")
        << "the text settings come from their asset";
    // Other screens reach the sign-in window and the chest pop-up through the interfaces alone.
    UI::Metagame::IGameAuthProvider& auth = *controller;
    // Reading the window through the base interface has to give the same pointer as through the
    // controller itself.
    EXPECT_EQ(auth.GetAuthProvidersWindow(), controller->GetAuthProvidersWindow());
    UI::Metagame::IChestInfoProvider& chests = *controller;
    EXPECT_EQ(chests.GetChestInfoPopup(), controller->GetChestInfoPopup());
    // The hero views the file bound to the fill event get what the controller hands out through it.
    auto info = std::make_shared<::Metagame::HeroInfo>();
    // Invoking the event reaches the hero view only if the binding in the JSON was resolved to the
    // Fill method of that object.
    controller->GetHeroFillEvent().Invoke(info);
    // The size is asserted first, as the next line reads element 0.
    ASSERT_EQ(Child<HeroViewDouble>("HeroView")->filled.size(), 1u);
    EXPECT_EQ(Child<HeroViewDouble>("HeroView")->filled[0], info);
}

TEST_F(SharedWindowsTest, TheStoryDialogStartsWithTheStoryAndTheFiveCallbacksAndNotWithoutAStory) {
    MetaGameUIController* controller = Build();
    ASSERT_NE(controller, nullptr);
    auto* dialog = Child<StoryDialogDouble>("Story");
    ASSERT_NE(dialog, nullptr);

    // Without a story the dialog must not be started at all, whatever the callbacks are.
    controller->InitStoryDialog(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(dialog->started.empty());

    std::vector<std::string> calls;
    const Engine::TextAsset story("Chapter_1", {});
    // Four callbacks follow the story: set, get, finished and chose. The dialog double keeps them,
    // so the test can call them later as the dialog would.
    controller->InitStoryDialog(
        &story,
        [&](const std::string& name, std::int32_t value) { calls.push_back(name + "=" + std::to_string(value)); },
        [&](const std::string& name) -> std::int32_t {
            calls.push_back("get " + name);
            return 3;
        },
        [&] { calls.push_back("finished"); }, [&] { calls.push_back("chose"); });
    ASSERT_EQ(dialog->started, (std::vector<std::string>{"Chapter_1"}));
    dialog->set("met_hero", 1);
    // The 3 is the lambda's return value, so the answer comes back through the dialog as well as
    // the name going in.
    EXPECT_EQ(dialog->get("met_hero"), 3);
    // The last two callbacks have the same shape and could be swapped without a compile error.
    // Calling choice before finish and expecting "chose" before "finished" would reveal that.
    dialog->choice();
    dialog->finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"met_hero=1", "get met_hero", "chose", "finished"}));
}

TEST_F(SharedWindowsTest, ThePremiumAccessWindowGetsTheRecordAndOpensAndItsAbsenceIsLogged) {
    MetaGameUIController* controller = Build();
    ASSERT_NE(controller, nullptr);
    auto* window = Child<PremiumAccessDouble>("Premium");
    ASSERT_NE(window, nullptr);
    const auto info = std::make_shared<::Metagame::PremiumAccessInfo>();
    // Refreshing and opening are separate calls: the first only hands over the record, the second
    // only shows the window.
    controller->RefreshPremiumAccessWindow(info);
    controller->OpenPremiumAccessWindow();
    ASSERT_EQ(window->refreshed.size(), 1u);
    EXPECT_EQ(window->refreshed[0], info);
    EXPECT_EQ(window->opened, 1);

    // A scene without the window, or without a story dialog or a download controller, says what is missing.
    Engine::Object::DestroyImmediate(&window->sceneObject());
    Engine::Object::DestroyImmediate(&Child<StoryDialogDouble>("Story")->sceneObject());
    // The capture starts after the destruction, so the count covers only the calls that follow.
    const Runtime::LogCapture log;
    controller->RefreshPremiumAccessWindow(info);
    controller->OpenPremiumAccessWindow();
    const Engine::TextAsset story("Chapter_1", {});
    controller->InitStoryDialog(&story, nullptr, nullptr, nullptr, nullptr);
    // The scene's JSON wires no download controller, so this call finds none without anything
    // being destroyed first.
    controller->SetAssetBundleFinishLoadAction([] {});
    // Four calls into missing parts give four errors in all: refresh, open, story and download.
    // None of them may crash or pass in silence.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no premium access window to open"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no story dialog for the story 'Chapter_1'"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no download controller"));
}
