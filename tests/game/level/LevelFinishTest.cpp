/*
 * Checks when a level finish counts as reached, when it is shown and what sorting order its
 * sprites get. The fixture places the finish at x = 10 and a kinematic hero at x = 0, and each
 * Pass carries the hero into the trigger for a frame and back out for another. Actions given to
 * Init append to a shared list, so a test reads both which of them ran and in what order.
 */
#include "tests/game/level/LevelObjectsScene.h"

#include "game/level/LevelFinish.h"
#include "platform/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace Game::Level::Testing {
namespace {

using UI::Elements::OnMapObjectViewType;

// Both children carry sorting order 2 and differ only in being active, so the sorting test can
// tell which of them the finish touches.
constexpr const char* FinishJson = R"({"objects": [{"name": "LevelFinish",
    "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "LevelFinish"}],
    "children": [
     {"name": "Flag", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 2}}]},
     {"name": "Hidden", "active": false, "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 2}}]}]}]})";

class LevelFinishTest : public LevelObjectsScene {
protected:
    LevelFinishTest() {
        finish = Place(FinishJson, "LevelFinish", {10.0f, 0.0f})->GetComponent<LevelFinish>();
        hero = Box("Hero", {0.0f, 0.0f}, "Player", false);
        Kinematic(hero);
        // This frame runs with the hero 10 units away, so the finish has started before a test
        // moves anything.
        Step();
    }
    void Pass() { Visit(*hero, {10.0f, 0.0f}); }

    LevelFinish* finish = nullptr;
    Engine::SceneObject* hero = nullptr;
    std::vector<std::string> calls;
};

TEST_F(LevelFinishTest, TheHerosSolidColliderFinishesTheLevelOnceCallingEveryAction) {
    finish->Init(LevelFinishState::Common, [this] { calls.push_back("win step"); });
    finish->Init(LevelFinishState::Common, [this] { calls.push_back("second"); });

    struct Case {
        const char* layer;
        bool trigger;
        std::vector<std::string> calls;
    };
    // The finish is not reset between rows, so the refused visits must come first. The fourth row
    // repeats the third and expects the same two calls, which shows that a second pass adds none.
    const Case cases[] = {
        {"Player", true, {}},
        {"Enemies", false, {}},
        {"Player", false, {"win step", "second"}},
        {"Player", false, {"win step", "second"}},
    };
    for (const Case& c : cases) {
        hero->SetLayer(Engine::Physics2D::LayerMask::NameToLayer(c.layer));
        hero->GetComponent<Engine::Physics2D::Collider2D>()->SetIsTrigger(c.trigger);
        Pass();
        EXPECT_EQ(calls, c.calls) << c.layer << (c.trigger ? " trigger" : " solid");
        EXPECT_EQ(finish->isFinished(), !c.calls.empty());
    }
}

TEST_F(LevelFinishTest, InitShowsTheFinishOnlyInTheCommonState) {
    EXPECT_EQ(finish->ShowTypeObject(), OnMapObjectViewType::Finish);
    // Hide deactivates the whole object, and a later Init with Common must bring it back.
    finish->Init(LevelFinishState::Hide, {});
    EXPECT_FALSE(finish->sceneObject().activeSelf());
    EXPECT_EQ(finish->ShowTypeObject(), OnMapObjectViewType::Hide);
    finish->Init(LevelFinishState::Common, {});
    EXPECT_TRUE(finish->sceneObject().activeSelf());
    EXPECT_EQ(finish->ShowTypeObject(), OnMapObjectViewType::Finish);
    EXPECT_EQ(finish->GetTransform(), &finish->transform());
}

TEST_F(LevelFinishTest, ItsActiveRenderersTakeTheBaseOrderWhenItStarts) {
    const Engine::Transform& root = finish->transform();
    // The active child went from 2 to 15 during the fixture's first frame, while the inactive one
    // keeps its template's 2.
    EXPECT_EQ(root.Find("Flag")->sceneObject().GetComponent<Engine::Render::SpriteRenderer>()->sortingOrder(), 15);
    EXPECT_EQ(root.Find("Hidden")->sceneObject().GetComponent<Engine::Render::SpriteRenderer>()->sortingOrder(), 2);
}

} // namespace
} // namespace Game::Level::Testing
