/*
 * Checks how an UnlockContentWindow switches between its lock and unlock views as records arrive.
 * Records are not handed to the window: Push gives them to the MetaGameUIController on the root,
 * which passes them to the window registered for that entity type. Registration needs a controller
 * above the window and ends when the window is destroyed. The lock image comes from a package that
 * the fixture writes before each test, so the tests also cover loading by name. The last test
 * builds the same arrangement from scene data instead of setters.
 */
#include "WindowTestSupport.h"

#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/Registration.h"
#include "ui/metagame/UnlockContentWindow.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Metagame::EntityType;
using Metagame::UnlockContentInfo;
using UI::Metagame::MetaGameUIController;
using UI::Metagame::Windows::MainWindow::UnlockContentWindow;
using namespace WindowTest;

namespace {

// A map scene: the UI controller on the root, a lockable window under it with its lock and unlock views, and the
// content package "default" holding the lock image.
class UnlockContentWindowTest : public ::testing::Test {
protected:
    // The data and world members are already built when this body runs, which matters because it
    // writes under streamingAssetsPath and creates scene objects.
    UnlockContentWindowTest() {
        UI::Metagame::RegisterTypes();
        // Bundles stay loaded beyond a single test, so they are dropped before the package is
        // written; otherwise "default" could still be the one an earlier test loaded.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::PackagedContent::InstallAssetResolver();
        Engine::PackageWriter writer("default");
        const std::string lock = R"({"objects": [{"name": "Lock", "components": [{"type": "Image"}]}]})";
        std::string error;
        // EXPECT is used because gtest's ASSERT macros return from the function and cannot be used
        // in a constructor. A failed write is reported, but the test body still runs. The window
        // asks for "UI/LockImage", without the ".prefab.json" ending used here.
        EXPECT_TRUE(writer.AddFile("UI/LockImage.prefab.json", Runtime::Bytes(lock.begin(), lock.end()), error))
            << error;
        EXPECT_TRUE(writer.Write(Engine::Application::streamingAssetsPath() / "bundles" / "default", error)) << error;

        root = Engine::SceneObject::Create("map");
        controller = root->AddComponent<MetaGameUIController>();
    }
    // The destructor body runs before the members are destroyed, so the bundles are unloaded while
    // the world and the data root still exist.
    ~UnlockContentWindowTest() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    // The views stand beside the window, made first and in the opposite state, so that the window's start shows.
    UnlockContentWindow* MakeLockable(Engine::SceneObject* parent, bool forceUnlock = false) {
        // The lock view starts closed and the unlock view open. A locked window must show the
        // reverse, so the start is visible only if the window changes both.
        lockView = MakeWindow("lock", parent).Create();
        unlockView = MakeWindow("unlock", parent, true).Create();
        lockParent = Engine::SceneObject::Create("lockParent", parent);
        auto* text = Engine::SceneObject::Create("description", parent);
        text->AddComponent<Engine::UI::Text>();
        description = text->AddComponent<Engine::UI::LocalizedText>();
        // The object stays inactive until Create, so the setters below take effect before the
        // window wakes. A view, type or force flag set after Create would come too late for its
        // start.
        auto pending = MakeWindow<UnlockContentWindow>("laboratory", parent, true);
        pending.window->SetLockView(lockView);
        pending.window->SetUnlockView(unlockView);
        pending.window->SetLockImage("UI/LockImage", &lockParent->transform());
        pending.window->SetDescriptions(description, nullptr);
        pending.window->SetEntityUnlockType(EntityType::LaboratoryUnlock);
        pending.window->SetForceUnlockContent(forceUnlock);
        return pending.Create();
    }

    // Only the unlock flag varies between calls; the type and both texts stay the same, so a
    // change in the views can come only from that flag.
    void Push(bool unlock) {
        controller->Refresh(EntityType::LaboratoryUnlock,
                            std::make_shared<UnlockContentInfo>(EntityType::LaboratoryUnlock, false, unlock,
                                                                "Lab/Locked", "Lab/HowToUnlock"));
    }

    Engine::TestDataRoot data;
    Halvo::Testing::TestWorld world;
    // The only controller that Push talks to. Windows made under another object are out of its
    // reach.
    Engine::SceneObject* root = nullptr;
    MetaGameUIController* controller = nullptr;
    NotedWindow* lockView = nullptr;
    NotedWindow* unlockView = nullptr;
    Engine::SceneObject* lockParent = nullptr;
    Engine::UI::LocalizedText* description = nullptr;
};

} // namespace

TEST_F(UnlockContentWindowTest, StartsLockedAndFollowsTheRecordsOfItsType) {
    auto* window = MakeLockable(root);
    EXPECT_FALSE(window->isContentUnlock());
    EXPECT_TRUE(lockView->IsOpenedSelf()) << "every lockable window starts locked";
    EXPECT_FALSE(unlockView->IsOpenedSelf());

    Push(true);
    EXPECT_TRUE(window->isContentUnlock());
    EXPECT_FALSE(lockView->IsOpenedSelf());
    EXPECT_TRUE(unlockView->IsOpenedSelf());

    Push(false);
    EXPECT_FALSE(window->isContentUnlock());
    EXPECT_TRUE(lockView->IsOpenedSelf());
    EXPECT_FALSE(unlockView->IsOpenedSelf());
    EXPECT_EQ(description->term(), "Lab/Locked");

    // A record of the base type carries no unlock state, and a null one carries nothing. The
    // window must ignore both and not take them for an unlock or read through the null.
    controller->Refresh(EntityType::LaboratoryUnlock, std::make_shared<Metagame::BaseRefreshInfo>());
    controller->Refresh(EntityType::LaboratoryUnlock, nullptr);
    EXPECT_TRUE(lockView->IsOpenedSelf()) << "other records change nothing";
}

TEST_F(UnlockContentWindowTest, TheLockImageIsMadeOnceAndMadeAgainOnlyWhenDestroyed) {
    MakeLockable(root);
    Push(false);
    // ASSERT stops the test here if the image is missing, since the next line takes child 0.
    ASSERT_EQ(lockParent->transform().childCount(), 1);
    auto* image = lockParent->transform().GetChild(0)->GetComponent<Engine::UI::Image>();
    ASSERT_NE(image, nullptr);
    Push(false);
    // The unlock in between matters: locking again afterwards must reuse the existing image, not
    // add a second.
    Push(true);
    Push(false);
    EXPECT_EQ(lockParent->transform().childCount(), 1) << "locked refreshes reuse the one image";

    // The whole image object goes at once, leaving the parent empty, so the count of 1 after the
    // next record proves that a new image was made. A window that trusted its old pointer would
    // leave the count at 0.
    Engine::Object::DestroyImmediate(&image->sceneObject());
    Push(false);
    EXPECT_EQ(lockParent->transform().childCount(), 1);
}

TEST_F(UnlockContentWindowTest, AForcedWindowShowsItsContentWhateverTheRecordSays) {
    auto* window = MakeLockable(root, true);
    // The record says locked, yet the force flag wins, both for the reported state and for the
    // views.
    Push(false);
    EXPECT_TRUE(window->isContentUnlock());
    EXPECT_TRUE(unlockView->IsOpenedSelf());
    EXPECT_EQ(lockParent->transform().childCount(), 0) << "no lock image for content that shows";
}

TEST_F(UnlockContentWindowTest, TheRegistrationLastsFromCreationToDestruction) {
    auto* window = MakeLockable(root);
    ASSERT_TRUE(controller->GetEntityTypeRefresher(EntityType::LaboratoryUnlock));
    Engine::Object::DestroyImmediate(&window->sceneObject());
    EXPECT_FALSE(controller->GetEntityTypeRefresher(EntityType::LaboratoryUnlock));
    // If the controller had kept the entry, this call would go to a window that no longer exists.
    Push(true); // reaches no freed window
}

TEST_F(UnlockContentWindowTest, WithoutAControllerAboveItAWindowStaysLocked) {
    // "elsewhere" is a separate root without a controller, so the window finds nowhere to
    // register. It keeps its starting state, and the record pushed to the fixture's controller
    // passes it by.
    auto* window = MakeLockable(Engine::SceneObject::Create("elsewhere"));
    Push(true);
    EXPECT_FALSE(window->isContentUnlock());
    EXPECT_TRUE(lockView->IsOpenedSelf());
}

TEST_F(UnlockContentWindowTest, AWindowFromSceneDataWakesWithItsEditorValuesAndRegisters) {
    // Capturing starts before the template is read, so the final check for errors covers reading,
    // waking and both refreshes.
    Runtime::LogCapture log;
    // The "ref" numbers point at the "id" values in the same text. Object 1 is Laboratory itself,
    // so the lock image is placed directly under the window, next to objects 2 and 3.
    auto read = Engine::Template::Read(
        R"({"objects": [{"name": "Map", "components": [{"type": "MetaGameUIController", "fields": {"_fadeTime": 0.5}}],
            "children": [{"name": "Laboratory", "id": 1, "components": [{"type": "UnlockContentWindow", "fields": {
                "_openedOnStart": true, "_lockView": {"ref": 2}, "_unlockView": {"ref": 3},
                "_lockImageProtoName": "UI/LockImage", "_lockImageParent": {"ref": 1}, "_entityUnlockType": 16}}],
              "children": [{"name": "Lock", "id": 2, "components": [{"type": "BaseWindow",
                                                                     "fields": {"_openedOnStart": true}}]},
                           {"name": "Unlock", "id": 3, "components": [{"type": "BaseWindow"}]}]}]}]})",
        "Map.prefab.json");
    // The value may be taken out only after a successful read, hence ASSERT.
    ASSERT_TRUE(read.Ok()) << read.message();
    std::unique_ptr<Engine::Template> proto = std::move(read).value();
    auto* map = Engine::Object::Instantiate(proto.get());
    ASSERT_NE(map, nullptr);
    auto* mapController = map->GetComponent<MetaGameUIController>();
    EXPECT_EQ(mapController->fadeTime(), 0.5f);
    auto* window = map->transform().Find("Laboratory")->GetComponent<UnlockContentWindow>();
    auto* lock =
        map->transform().Find("Laboratory/Lock")->GetComponent<UI::Metagame::Windows::MainWindow::BaseWindow>();
    EXPECT_EQ(lock->parentWindow(), window);
    EXPECT_TRUE(lock->IsOpened());

    mapController->Refresh(EntityType::LaboratoryUnlock,
                           std::make_shared<UnlockContentInfo>(EntityType::LaboratoryUnlock, false, false, "", ""));
    EXPECT_FALSE(window->isContentUnlock());
    // Two views from the scene data plus the one image make 3.
    EXPECT_EQ(window->transform().childCount(), 3) << "the lock image joined the lock and unlock views";
    mapController->Refresh(EntityType::LaboratoryUnlock,
                           std::make_shared<UnlockContentInfo>(EntityType::LaboratoryUnlock, false, true, "", ""));
    EXPECT_TRUE(window->isContentUnlock());
    EXPECT_TRUE(map->transform()
                    .Find("Laboratory/Unlock")
                    ->GetComponent<UI::Metagame::Windows::MainWindow::BaseWindow>()
                    ->IsOpened());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}
