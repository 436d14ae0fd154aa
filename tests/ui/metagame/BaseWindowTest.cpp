/*
 * Checks how windows open, close and fade, and how they pass these changes on to windows nested
 * below them. Windows are prepared in a pending state, wired up and then created, and their hooks
 * write entries such as "open:child" to one shared journal. Comparing the whole journal therefore
 * checks the order of notifications as well as which windows were told. Fades move only as the
 * tests tick the world, so alpha can be read at chosen moments.
 */
#include "WindowTestSupport.h"

#include "platform/engine/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using namespace WindowTest;

namespace {

class BaseWindowTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
    Journal journal;

    // The journal is attached before Create, so hooks that run during creation already have it.
    // Tests clear the journal before the step they examine, which drops entries from the setup.
    NotedWindow* Window(const std::string& name, Engine::SceneObject* parent = nullptr, bool openedOnStart = false) {
        auto pending = MakeWindow(name, parent, openedOnStart);
        pending.window->journal = &journal;
        return pending.Create();
    }
    static float Alpha(const NotedWindow* window) { return window->canvasGroup()->alpha(); }
};

} // namespace

TEST_F(BaseWindowTest, AWindowOpenOnStartShowsWithoutSoundAndWithItsAnimationsPaused) {
    auto pending = MakeWindow("window", nullptr, true);
    auto* sound = pending.object->AddComponent<CountingSound>();
    auto& animations = *Engine::SceneObject::Create("animations", pending.object);
    auto* tween = animations.AddComponent<Engine::Tween::TweenAnimation>();
    auto* effect = animations.AddComponent<CountingEffect>();
    // Assigned while the window is still pending, because the open on start happens during Create
    // and already plays what lies under this transform.
    pending.window->SetAnimationsTransform(&animations.transform());
    auto* window = pending.Create();

    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(Alpha(window), 1.0f);
    EXPECT_TRUE(window->canvasGroup()->interactable());
    EXPECT_TRUE(window->canvasGroup()->blocksRaycasts());
    EXPECT_EQ(sound->plays, 0) << "the sound is found after the first open";
    EXPECT_FALSE(tween->tween().IsPlaying()) << "paused after creation";
    EXPECT_EQ(effect->stops, 1);

    window->Close();
    EXPECT_EQ(Alpha(window), 0.0f);
    EXPECT_FALSE(window->canvasGroup()->interactable());
    window->Open();
    EXPECT_EQ(sound->plays, 1);
    EXPECT_TRUE(tween->tween().IsPlaying()) << "plays on the next open";
    EXPECT_EQ(effect->plays, 2) << "the open on start played it too, before it was stopped";
    window->Open(false);
    EXPECT_EQ(sound->plays, 1) << "no sound asked";
}

TEST_F(BaseWindowTest, FadesRunOnUnscaledTimeWhileTheGameIsPaused) {
    auto* window = Window("window");
    // With a scale of zero, scaled time stands still, so a fade driven by it would never leave its
    // starting alpha.
    Engine::Time::SetTimeScale(0.0);

    window->OpenWithFade(0.4f);
    EXPECT_TRUE(window->IsOpenedSelf()) << "the flag and input change at once";
    EXPECT_TRUE(window->canvasGroup()->interactable());
    EXPECT_EQ(Alpha(window), 0.0f);
    // Two steps of 0.1 reach 0.2 of the 0.4 seconds, so alpha lies strictly between its ends.
    // Three more make 0.5, past the end, where it must be exactly 1.
    world.Tick(0.1, 2);
    EXPECT_GT(Alpha(window), 0.0f);
    EXPECT_LT(Alpha(window), 1.0f);
    world.Tick(0.1, 3);
    EXPECT_EQ(Alpha(window), 1.0f);

    window->CloseWithFade(0.4f);
    // Closing mirrors opening: the flag and the input go at once, and alpha follows over the same
    // 0.4 seconds.
    EXPECT_FALSE(window->IsOpenedSelf());
    EXPECT_FALSE(window->canvasGroup()->blocksRaycasts());
    world.Tick(0.1, 2);
    EXPECT_GT(Alpha(window), 0.0f);
    EXPECT_LT(Alpha(window), 1.0f);
    world.Tick(0.1, 3);
    EXPECT_EQ(Alpha(window), 0.0f);
}

TEST_F(BaseWindowTest, ANewPathFirstCompletesTheRunningFade) {
    auto* window = Window("window", nullptr, true);
    window->CloseWithFade(1.0f);
    // One tick leaves the one-second fade at about a tenth of its length, so it is still running
    // when Open interrupts it.
    world.Tick(0.1);
    window->Open();
    EXPECT_EQ(Alpha(window), 1.0f);
    world.Tick(0.1, 3);
    EXPECT_EQ(Alpha(window), 1.0f) << "the old fade is over and no longer pulls the alpha down";

    window->OpenWithFade(1.0f); // already open: shown at once
    EXPECT_EQ(Alpha(window), 1.0f);
    EXPECT_EQ(journal.back(), "open:window") << "BaseOpen still runs";
}

TEST_F(BaseWindowTest, OpenWithFadeOnAnOpenWindowStillPlaysTheSound) {
    auto pending = MakeWindow("window", nullptr, true);
    auto* sound = pending.object->AddComponent<CountingSound>();
    auto* window = pending.Create();
    // The open on start was silent, so the single play counted below comes from this call. It
    // takes the immediate path, with alpha at 1 and no tick needed.
    window->OpenWithFade(0.5f);
    EXPECT_EQ(sound->plays, 1);
    EXPECT_EQ(Alpha(window), 1.0f);
}

TEST_F(BaseWindowTest, AChildKeepsItsStateAcrossItsParentsTransitions) {
    auto* parent = Window("parent");
    auto* child = Window("child", &parent->sceneObject());
    // The parent was not set by hand; the window finds it through the scene hierarchy.
    ASSERT_EQ(child->parentWindow(), parent);

    child->OpenWithFade(0.5f); // the parent is closed: no fade
    EXPECT_TRUE(child->IsOpenedSelf());
    // IsOpenedSelf reports the window's own flag, while IsOpened also needs the parent to be open.
    EXPECT_FALSE(child->IsOpened());
    EXPECT_EQ(Alpha(child), 1.0f);
    child->CloseWithFade(0.5f);
    EXPECT_EQ(Alpha(child), 0.0f) << "not showing: hidden at once";
    // Left open on purpose, so the parent's transitions below have an open child to notify.
    child->Open();

    journal.clear();
    parent->Open();
    EXPECT_EQ(journal, (Journal{"open:child", "open:parent"})) << "the child hears first, through the open step";
    EXPECT_TRUE(child->IsOpened());
    EXPECT_EQ(Alpha(child), 1.0f) << "the child's alpha is its own";

    journal.clear();
    parent->Close();
    EXPECT_EQ(journal, (Journal{"close:child", "close:parent"}));
    EXPECT_TRUE(child->parentOpenAtLastClose) << "children close while the parent is still flagged open";
    EXPECT_TRUE(child->IsOpenedSelf());
    EXPECT_FALSE(parent->IsOpenedSelf());
}

TEST_F(BaseWindowTest, NotificationsPassDownTheChainAndSkipClosedChildren) {
    auto* root = Window("root");
    auto* middle = Window("middle", &root->sceneObject(), true);
    auto* leaf = Window("leaf", &middle->sceneObject(), true);
    auto* closed = Window("closed", &root->sceneObject());
    // The leaf and the middle window are both flagged open, yet the closed root makes the leaf
    // count as closed: the whole chain is considered, not just the direct parent.
    EXPECT_FALSE(leaf->IsOpened());

    journal.clear();
    root->Open(false);
    EXPECT_EQ(journal, (Journal{"open:leaf", "open:middle", "open:root"})) << "grandchildren first; closed stays quiet";
    EXPECT_TRUE(leaf->IsOpened());
    EXPECT_FALSE(closed->IsOpened());

    journal.clear();
    middle->Close();
    EXPECT_EQ(journal, (Journal{"close:leaf", "close:middle"}));
    EXPECT_FALSE(leaf->IsOpened());
    journal.clear();
    // The window's own hook runs again even though nothing changes, so a close hook has to cope
    // with repeated calls.
    middle->Close(); // closing a closed window runs the close path again
    EXPECT_EQ(journal, (Journal{"close:middle"})) << "the leaf's parent is closed now: no hook";
}

TEST_F(BaseWindowTest, ADestroyedChildLeavesItsParentsActions) {
    auto* parent = Window("parent");
    auto* gone = Window("gone", &parent->sceneObject(), true);
    auto* first = Window("first", &parent->sceneObject(), true);
    auto* victim = Window("victim", &parent->sceneObject(), true);
    // Destroyed before any notification, so the parent has to drop it from its list; otherwise the
    // next open would reach a dead window.
    Engine::Object::DestroyImmediate(&gone->sceneObject());

    journal.clear();
    parent->Open();
    parent->Close();
    // Siblings are told in the order they were created, and the parent comes after them in both
    // directions.
    EXPECT_EQ(journal,
              (Journal{"open:first", "open:victim", "open:parent", "close:first", "close:victim", "close:parent"}));

    // A child destroyed by another child's hook in the middle of the notification is skipped, not called.
    first->onOpen = [&] { Engine::Object::DestroyImmediate(&victim->sceneObject()); };
    journal.clear();
    // The victim is still alive when this notification starts and dies in the hook of the sibling
    // before it. The parent must therefore check each child just before calling it, not once at
    // the start.
    parent->Open();
    EXPECT_EQ(journal, (Journal{"open:first", "open:parent"}));
}

TEST_F(BaseWindowTest, AWindowWithoutACanvasGroupGetsOneAndInteractionOnlySetsInput) {
    auto* object = Engine::SceneObject::Create("bare");
    // Kept inactive so that SetInteraction is called before the window has been activated, which
    // shows that the canvas group is made on demand.
    object->SetActive(false);
    auto* window = object->AddComponent<NotedWindow>();
    window->SetInteraction(false);
    ASSERT_NE(object->GetComponent<Engine::UI::CanvasGroup>(), nullptr);
    EXPECT_FALSE(window->canvasGroup()->interactable());
    EXPECT_EQ(window->canvasGroup()->alpha(), 1.0f);
    object->SetActive(true);
    // Activation must find the group made earlier instead of adding a second one.
    EXPECT_EQ(object->GetComponents<Engine::UI::CanvasGroup>().size(), 1u);
    EXPECT_FALSE(window->IsWindowOpened(UI::Metagame::Windows::MainWindow::OpenBaseWindowInfo{}));
}
