/*
 * Builds a complete map scene from an inline prefab and gives the tests pointers to its parts.
 * Scene() only instantiates and wires the objects; StartedScene() also makes sure there is a
 * loading window, ticks the frame in which the root starts and, by default, runs the map start.
 * The fixture registers its test components and loads its localization terms first, so a derived
 * test can go straight to creating a player and a scene.
 */
#pragma once

#include "tests/metagame/root/MapRootTestSupport.h"
#include "tests/ui/metagame/DialogTestSupport.h"
#include "tests/ui/metagame/StoryDialogRecorder.h"

#include "game/tutorial/TutorialManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/localization/LocalizationManager.h"
#include "ui/metagame/DailyGiftPopup.h"
#include "ui/metagame/GameTextSettings.h"
#include "ui/metagame/IQuestsWindow.h"
#include "ui/metagame/MetaGameUIController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MetagameRootTesting {

using DialogTest::StoryDialogRecorder;

// A quests book the test opens and closes; while open the map screen is covered.
struct QuestsWindowStandIn final : Engine::Component, UI::Metagame::IQuestsWindow {
    void OpenByType(Data::MapScreenState) override { opened = true; }
    void Close() override { opened = false; }
    bool IsOpened() const override { return opened; }
    bool opened = false;
};

// The map scene as its file wires it: the root, its UI controller (story dialog, quests book, daily-gift popup,
// simple dialog and text rows) and the tutorial manager asking the root, over the packed sample tables.
class MapSceneFixture : public MapRootFixture {
protected:
    MapSceneFixture() {
        // The prefab in Scene() names these two types as strings, so they must be registered
        // before it is used.
        Engine::ComponentRegistry::Register<StoryDialogRecorder>("Test.StoryDialog");
        Engine::ComponentRegistry::Register<QuestsWindowStandIn>("Test.QuestsWindow");
        // OpenChest is the only type given a text row; a dialog asked for with another type finds
        // no text.
        texts->SetTextSettings({{UI::Metagame::MetagameTextSettingType::OpenChest, "chest_title", "chest_text"}});
        using Engine::Localization::LocalizationManager;
        // Localization state is static. It is cleared here and again in the destructor, or terms
        // and the chosen language would carry over from test to test.
        LocalizationManager::ResetForTests();
        EXPECT_EQ(LocalizationManager::LoadTermsFromCsv("Key,English,Russian\nMap/Hello,Hello,Privet\n"),
                  Engine::Localization::LoadStatus::Ok);
    }
    ~MapSceneFixture() override { Engine::Localization::LocalizationManager::ResetForTests(); }

    // Creates the scene; the root starts at the next frame.
    Metagame::MetagameController& Scene() {
        // Each `ref` names the component whose `id` it equals. The root and the tutorial manager
        // point at each other: the root holds ref 6 and the manager's `_tutorialChecker` is ref 1.
        auto read = Engine::Template::Read(R"({"objects": [{"name": "Map", "components": [
            {"type": "MetagameController", "id": 1,
             "fields": {"_metagameUIController": {"ref": 2}, "_tutorialManager": {"ref": 6}}}],
          "children": [
            {"name": "MapCanvas", "components": [{"type": "MetaGameUIController", "id": 2, "fields": {
               "_storyDialog": {"ref": 3}, "_questsWindow": {"ref": 4}, "_dailyGiftPopup": {"ref": 5}}}]},
            {"name": "Story", "components": [{"type": "Test.StoryDialog", "id": 3}]},
            {"name": "Quests", "components": [{"type": "Test.QuestsWindow", "id": 4}]},
            {"name": "DailyGift", "components": [{"type": "DailyGiftPopup", "id": 5}]},
            {"name": "Tutorial", "components": [{"type": "TutorialManager", "id": 6,
               "fields": {"_tutorialChecker": {"ref": 1}}}]}]}]})",
                                           "Map.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        map = Engine::Object::Instantiate(read.value().get());
        ui = map->transform().Find("MapCanvas")->GetComponent<UI::Metagame::MetaGameUIController>();
        story = map->transform().Find("Story")->GetComponent<StoryDialogRecorder>();
        quests = map->transform().Find("Quests")->GetComponent<QuestsWindowStandIn>();
        dailyGift = map->transform().Find("DailyGift")->GetComponent<UI::Metagame::Windows::DailyGiftPopup>();
        tutorial = map->transform().Find("Tutorial")->GetComponent<Game::Tutorial::TutorialManager>();
        // The parts are made for this scene's UI controller, so each call to Scene() replaces
        // those of the scene before.
        dialog = std::make_unique<DialogTest::DialogParts>(&ui->sceneObject());
        ui->SetSimpleDialog(dialog->dialog);
        ui->SetTextSettings(texts.get());
        return *map->GetComponent<Metagame::MetagameController>();
    }
    // The root started behind a loading window, so that its chain waits for the map start (`run`: at once).
    Metagame::MetagameController& StartedScene(bool run = true) {
        // Created only while no instance exists, so a window the test made earlier is kept.
        if (!Data::LoadingWindow::instance())
            LoadingWindow();
        Metagame::MetagameController& root = Scene();
        // The root's start runs in this frame, and the map start needs the data that start
        // prepares.
        scenario.Tick();
        if (run)
            root.MapStart();
        return root;
    }
    static void SetLanguage(const std::string& name) {
        Engine::Localization::LocalizationManager::SetCurrentLanguage(name);
    }

    // Member initializers run before the constructor body, which is why the body can already fill
    // this. The UI controller gets a raw pointer; the fixture stays the owner.
    std::unique_ptr<UI::Metagame::GameTextSettings> texts = std::make_unique<UI::Metagame::GameTextSettings>();
    std::unique_ptr<DialogTest::DialogParts> dialog;
    // These pointers are null until Scene() has run and belong to the scene: after Destroy(map)
    // they must not be used until the next Scene() call has set them again.
    Engine::SceneObject* map = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    StoryDialogRecorder* story = nullptr;
    QuestsWindowStandIn* quests = nullptr;
    UI::Metagame::Windows::DailyGiftPopup* dailyGift = nullptr;
    Game::Tutorial::TutorialManager* tutorial = nullptr;
};

} // namespace MetagameRootTesting
