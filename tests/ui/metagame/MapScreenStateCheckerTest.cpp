/*
 * Checks that the map counts as open as long as no watched window is open and no watched cover is
 * visible, by opening, closing and destroying them one at a time.
 */
#include "ui/metagame/MapScreenStateChecker.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using UI::Metagame::Windows::MainWindow::BaseWindow;

namespace {
class Cover final : public Engine::Component, public UI::IVisible {
public:
    bool visible = false;
    bool IsVisible() const override { return visible; }
};
} // namespace

TEST(MapScreenStateCheckerTest, TheMapIsOpenOnlyWhileNoWatchedWindowOrVisibleCoversIt) {
    Halvo::Testing::TestWorld world;
    auto* window = Engine::SceneObject::Create("window")->AddComponent<BaseWindow>();
    auto* cover = Engine::SceneObject::Create("tutorial")->AddComponent<Cover>();
    auto* checker = Engine::SceneObject::Create("checker")->AddComponent<UI::MapScreenStateChecker>();
    checker->SetWatched({window}, {}, {cover});
    EXPECT_TRUE(checker->IsMapOpened());

    window->Open();
    EXPECT_FALSE(checker->IsMapOpened());
    window->Close();
    // The window is closed again by now, so the cover alone blocks the map here.
    cover->visible = true;
    EXPECT_FALSE(checker->IsMapOpened());
    cover->visible = false;
    // The checker still has the window in its list; the tick completes the destruction before it
    // is asked.
    Engine::Object::Destroy(&window->sceneObject());
    world.Tick();
    EXPECT_TRUE(checker->IsMapOpened()) << "a destroyed window covers nothing";
}
