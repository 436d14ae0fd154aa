/*
 * Drives the storyline map through its controller and checks what the mission points show and
 * open. The fixture builds a camera, a prototype for the ready mark, a root object with a download
 * double, and two points under the controller. Tests call ResetMissionStates, send new states by
 * mission id, and read the outcome from the points' child objects, the current mission and the
 * list of opened battles. A tap asks the download double first, so tests give an answer and tick
 * the world before looking at that list. The last test stands apart and covers spawning a point
 * from id patterns.
 */
#include "ui/map/MissionButton.h"
#include "ui/map/MissionButtonSpawner.h"
#include "ui/map/Registration.h"
#include "ui/map/StorylineMissionView.h"
#include "ui/map/StorylineUIController.h"

#include "tests/ui/map/MapTestSupport.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Metagame::BattleMissionInfo;
using Metagame::StorylineMissionState;
using UI::Map::MissionButton;
using UI::Map::StorylineMissionInfo;
using State = Metagame::StorylineMissionState;

// The id also ends the level path, so Battle("m4") leads to a download request for
// "Scenes/Levels/m4". A new record is made on each call, which lets tests tell two records apart
// by pointer.
std::shared_ptr<BattleMissionInfo> Battle(const std::string& id) {
    auto level = std::make_shared<Metagame::MetagameTablesData::LevelData>();
    level->SetPath("Scenes/Levels/" + id);
    return std::make_shared<BattleMissionInfo>(
        id, Metagame::MissionType::Story, [] { return 1; }, nullptr, nullptr, 0, level, 1, id, "", 1, nullptr, 0,
        [] { return 0; }, nullptr, nullptr);
}

// The map-screen root (download provider) over the storyline controller and its mission points.
class StorylineMapTest : public ::testing::Test {
protected:
    StorylineMapTest() {
        UI::Map::RegisterTypes();
        Engine::ComponentRegistry::Register<Engine::Render::ParticleSystem>("ParticleSystem");
        Engine::ComponentRegistry::Register<Engine::Render::ParticleSystemRenderer>("ParticleSystemRenderer");
        // The points below use screen coordinates: x 100 and 300 with y 200 both fall inside this
        // 800 by 400 area.
        Engine::Screen::SetSize(800, 400);
        auto* cameraObject = Engine::SceneObject::Create("camera");
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographic(true);
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        marksParent = &Engine::SceneObject::Create("world")->transform();
        // Depth 5 differs from the camera's -10 and the points' 10, so a mark found at z 5 must
        // have taken its depth from this parent.
        marksParent->SetPosition({0.0f, 0.0f, 5.0f});

        auto* protoObject = Engine::SceneObject::Create("ready");
        readyProto = protoObject->AddComponent<UI::Map::StorylineMissionView>();
        // Red comes first and green second. A later test opens a mission whose info starts with 1
        // and expects the green, so the order of this list matters.
        readyProto->SetHeroColors({Engine::Color{1, 0, 0, 1}, Engine::Color{0, 1, 0, 1}});
        auto* glow = Engine::SceneObject::Create("glow", protoObject)->AddComponent<Engine::Render::ParticleSystem>();
        readyProto->SetParticleSystemColoring({glow});

        auto* root = Engine::SceneObject::Create("map screen");
        provider = root->AddComponent<MapTesting::DownloadProvider>();
        storyline = Engine::SceneObject::Create("storyline", root)->AddComponent<UI::Map::StorylineUIController>();
        storyline->SetCamera(camera);
        storyline->SetParent(marksParent);
        storyline->SetProto(readyProto);
        // The listener is added once per test, so the size of the opened list equals the number of
        // times the window event was raised.
        storyline->openWindow().AddListener(
            [this](std::shared_ptr<BattleMissionInfo> info) { opened.push_back(info); });
        // Creation order fixes the indices used by GetMissionPosition: this point is 0 and the
        // next is 1. Three ids here against one there give the tests both a point with a choice to
        // make and a plain one.
        first = Point("point 1", {"Chapter_1_Mission_1", "Chapter_1_Mission_2", "Chapter_1_Mission_3"}, 100.0f);
        second = Point("point 2", {"Chapter_1_Mission_4"}, 300.0f);
        world.Tick();
    }

    // Builds a point as a child of the controller with its marks, text and button below it. The
    // child names are lookup keys for Shown, LevelText and Tap, so renaming one here means
    // changing it there too.
    MissionButton* Point(const std::string& name, std::vector<std::string> ids, float x) {
        auto* object = Engine::SceneObject::Create(name, &storyline->sceneObject());
        object->transform().SetPosition({x, 200.0f, 10.0f});
        auto* point = object->AddComponent<MissionButton>();
        auto mark = [object](const char* markName) {
            return Engine::SceneObject::Create(markName, object)->AddComponent<Engine::UI::Image>();
        };
        auto* disable = mark("disable");
        auto* completed = mark("completed");
        auto* level = mark("level");
        auto* levelText = Engine::SceneObject::Create("level text", object)->AddComponent<Engine::UI::Text>();
        auto* button = Engine::SceneObject::Create("button", object)->AddComponent<Engine::UI::Button>();
        point->SetMarks(disable, completed, level, levelText, button);
        point->SetMissionPosition(std::move(ids));
        return point;
    }

    // The defaulted comparison lets one check cover all four flags. Expected values are written by
    // position, so reordering these members would change their meaning without a compile error.
    struct Marks {
        bool disable, completed, level, button;
        friend bool operator==(const Marks&, const Marks&) = default;
    };
    // Reads the child's own active flag, so the result does not depend on whether the objects
    // above it are active.
    static bool Shown(MissionButton* point, const char* name) {
        return point->transform().Find(name)->sceneObject().activeSelf();
    }
    static Marks MarksOf(MissionButton* point) {
        return {Shown(point, "disable"), Shown(point, "completed"), Shown(point, "level"), Shown(point, "button")};
    }
    static std::string LevelText(MissionButton* point) {
        return point->transform().Find("level text")->sceneObject().GetComponent<Engine::UI::Text>()->text();
    }
    // Raises the click event directly, without pointer input. It therefore works on a hidden
    // button too and proves nothing about visibility; MarksOf covers that.
    static void Tap(MissionButton* point) {
        point->transform().Find("button")->sceneObject().GetComponent<Engine::UI::Button>()->onClick().Invoke();
    }

    // Declared first, so the world exists before the constructor body creates scene objects in it.
    // The raw pointers below only observe those objects, and the fixture never deletes them.
    Halvo::Testing::TestWorld world;
    Engine::Render::Camera* camera = nullptr;
    Engine::Transform* marksParent = nullptr;
    UI::Map::StorylineMissionView* readyProto = nullptr;
    MapTesting::DownloadProvider* provider = nullptr;
    UI::Map::StorylineUIController* storyline = nullptr;
    MissionButton* first = nullptr;
    MissionButton* second = nullptr;
    std::vector<std::shared_ptr<BattleMissionInfo>> opened;
};

} // namespace

TEST_F(StorylineMapTest, APointShowsItsFirstUnfinishedMission) {
    const auto locked = Battle("m2");
    storyline->ResetMissionStates();
    storyline->SetMissionState("Chapter_1_Mission_1", {0, State::Completed, 1});
    // The first mission is completed, so this one is the first unfinished id on the point. It wins
    // over the third mission although that one is enabled.
    storyline->SetMissionInfo("Chapter_1_Mission_2", {1, State::DisableByPlayer, 7}, locked);
    storyline->SetMissionInfo("Chapter_1_Mission_3", {2, State::Enable, 1}, Battle("m3"));
    storyline->SetMissionState("Chapter_1_Mission_4", {0, State::DisableByStory, 9});

    EXPECT_EQ(first->GetState(), State::DisableByPlayer);
    // A mission disabled by the player still shows its level and button, while the completed and
    // disable marks stay hidden. Compare the second point below, disabled by the story, which
    // shows the disable mark alone.
    EXPECT_EQ((MarksOf(first)), (Marks{false, false, true, true}));
    EXPECT_EQ(LevelText(first), "7");
    EXPECT_EQ(first->battleMissionInfo(), locked);
    // The record learns its place within the point: Chapter_1_Mission_2 is the second of three
    // ids, which gives the zero-based index 1 and the count 3.
    EXPECT_EQ(locked->MissionInPointIndex, 1);
    EXPECT_EQ(locked->MissionInPointCount, 3);
    // No ready mark has been made, since the mission shown is not in the Enable state.
    EXPECT_EQ(first->ready(), nullptr);
    EXPECT_EQ((MarksOf(second)), (Marks{true, false, false, false}));
    // A point disabled by the player can still be the current mission, whereas the one disabled by
    // the story is passed over.
    EXPECT_EQ(storyline->currentMission(), first);
}

TEST_F(StorylineMapTest, StatesFromProgressAcrossRefreshes) {
    // Everything finished on the first point, the next mission open on the second.
    storyline->ResetMissionStates();
    for (const char* id : {"Chapter_1_Mission_1", "Chapter_1_Mission_2", "Chapter_1_Mission_3"})
        storyline->SetMissionState(id, {0, State::Completed, 1});
    storyline->SetMissionInfo("Chapter_1_Mission_4", {1, State::Enable, 1}, Battle("m4"));
    EXPECT_EQ((MarksOf(first)), (Marks{false, true, false, false}));
    // An enabled mission shows the button without the level image, unlike the state disabled by
    // the player.
    EXPECT_EQ((MarksOf(second)), (Marks{false, false, false, true}));
    EXPECT_EQ(storyline->currentMission(), second);
    EXPECT_EQ(storyline->GetCurrentMissionPosition(), second->transform().position());

    // The ready mark is placed in the world under the point, coloured for the hero, and made once.
    Engine::Transform* ready = second->ready();
    // An assertion rather than an expectation, because the following lines dereference the mark.
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->parent(), marksParent);
    // The mark takes x and y from the point's screen position turned into world space, and z from
    // its parent.
    const Engine::Vector3 world = camera->ScreenToWorldPoint(second->transform().position());
    EXPECT_EQ(ready->position(), (Engine::Vector3{world.x, world.y, 5.0f}));
    auto* glow = ready->Find("glow")->sceneObject().GetComponent<Engine::Render::ParticleSystem>();
    EXPECT_EQ(glow->main().startColor.Evaluate(0.0f, 0.0f), (Engine::Color{0, 1, 0, 1}));
    // The same refresh again must reuse the mark: the pointer stays equal and the parent keeps a
    // single child instead of gaining a second.
    storyline->ResetMissionStates();
    storyline->SetMissionInfo("Chapter_1_Mission_4", {1, State::Enable, 1}, Battle("m4"));
    EXPECT_EQ(second->ready(), ready);
    EXPECT_EQ(marksParent->childCount(), 1);

    // A refresh with nothing open keeps the current mission; a locked story hides the mark.
    storyline->ResetMissionStates();
    storyline->SetMissionState("Chapter_1_Mission_4", {1, State::DisableByStory, 1});
    // No point holds this id. Although it is enabled, it must neither fail nor change the current
    // mission.
    storyline->SetMissionState("Chapter_9_Mission_9", {1, State::Enable, 1});
    // The mark is switched off, not destroyed, so the pointer taken earlier can still be read
    // here.
    EXPECT_FALSE(ready->sceneObject().activeSelf());
    EXPECT_EQ(storyline->currentMission(), second);
}

TEST_F(StorylineMapTest, TappingAnOpenPointAfterSeveralRefreshesOpensTheBattleWindowOnce) {
    // Three refreshes before one tap: if each refresh left another click listener behind, the tap
    // would open the window three times and the size check below would see 3 instead of 1.
    for (int refresh = 0; refresh < 3; ++refresh) {
        storyline->ResetMissionStates();
        storyline->SetMissionInfo("Chapter_1_Mission_4", {1, State::Enable, 1}, Battle("m4"));
    }
    // The answer is prepared before the tap here, while the next test leaves the request waiting
    // and answers by hand.
    provider->controller.answers = {true};
    Tap(second);
    world.Tick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], second->battleMissionInfo());
    EXPECT_EQ(provider->controller.requested, (std::vector<std::string>{"Scenes/Levels/m4"}));
}

TEST_F(StorylineMapTest, TheTapOpensTheMissionShownWhenTheDownloadAnswersAndNothingOnRefusal) {
    storyline->ResetMissionStates();
    storyline->SetMissionInfo("Chapter_1_Mission_4", {1, State::Enable, 1}, Battle("m4"));
    Tap(second);
    // A refused download opens nothing, and the second tap further down shows that the point can
    // still be used afterwards.
    provider->controller.Answer(false);
    world.Tick();
    EXPECT_TRUE(opened.empty());

    Tap(second);
    const auto shownLater = Battle("m4 again");
    // The refresh falls between the tap and its answer. The opened record must be the new one, so
    // the point has to look up its mission when the answer arrives rather than keep the one
    // present at the tap.
    storyline->ResetMissionStates();
    storyline->SetMissionInfo("Chapter_1_Mission_4", {1, State::Enable, 1}, shownLater);
    provider->controller.Answer(true);
    world.Tick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], shownLater);
}

TEST_F(StorylineMapTest, ATapOnAPointWithoutABattleRecordDoesNothingAndLogsOnce) {
    Runtime::LogCapture log;
    storyline->ResetMissionStates();
    // SetMissionState carries no battle record, unlike SetMissionInfo, so the point is enabled
    // with nothing to open.
    storyline->SetMissionState("Chapter_1_Mission_4", {1, State::Enable, 1});
    // The window event is handed to the point directly, so a tap has somewhere to go and the
    // missing record is what stops it.
    second->SetOpenLevelAction(&storyline->openWindow());
    Tap(second);
    // The repeated tap matters for the log check: two taps must leave one warning, not two.
    Tap(second);
    world.Tick();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(provider->controller.requested.empty());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 1u);
}

TEST_F(StorylineMapTest, PositionsOutsideTheListAreTheOrigin) {
    EXPECT_EQ(storyline->GetFirstMissionPosition(), first->transform().position());
    EXPECT_EQ(storyline->GetMissionPosition(1), second->transform().position());
    // With two points the valid indices are 0 and 1, so 2 is just past the end and -1 just before
    // the start. Both give the zero vector instead of failing.
    EXPECT_EQ(storyline->GetMissionPosition(2), (Engine::Vector3{}));
    EXPECT_EQ(storyline->GetMissionPosition(-1), (Engine::Vector3{}));
    // No states have been sent in this test, so there is no current mission and the origin stands
    // in for its position.
    EXPECT_EQ(storyline->GetCurrentMissionPosition(), (Engine::Vector3{}));
}

TEST(MissionButtonSpawnerTest, SpawnsOneButtonWithTheIdsOfEveryFormatterInOrder) {
    Halvo::Testing::TestWorld world;
    UI::Map::RegisterTypes();
    auto* proto = Engine::SceneObject::Create("proto")->AddComponent<MissionButton>();
    auto* spawnerObject = Engine::SceneObject::Create("spawner");
    // A spawner away from the origin makes the local position check meaningful: a button left at
    // the world origin would have the local position (-5, -6, 0).
    spawnerObject->transform().SetPosition({5.0f, 6.0f, 0.0f});
    auto* spawner = spawnerObject->AddComponent<UI::Map::MissionButtonSpawner>();
    // The first number fills {0}, and the other two are the inclusive first and last values for
    // {1}. So 1, 3, 4 gives Chapter_1_Mission_3 and Chapter_1_Mission_4, and 2, 1, 1 gives just
    // Boss_2_1.
    spawner->SetMissionIdFormaters({{"Chapter_{0}_Mission_{1}", 1, 3, 4}, {"Boss_{0}_{1}", 2, 1, 1}});
    MissionButton* button = spawner->Spawn(proto);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transform().parent(), &spawnerObject->transform());
    EXPECT_EQ(button->transform().localPosition(), (Engine::Vector3{}));
    EXPECT_EQ(button->missionPositionIDs(),
              (std::vector<std::string>{"Chapter_1_Mission_3", "Chapter_1_Mission_4", "Boss_2_1"}));
    EXPECT_TRUE(button->HasMissionPositionID("Boss_2_1"));
    // Ids are matched with regard to case, so a lower-case first letter is enough to miss.
    EXPECT_FALSE(button->HasMissionPositionID("boss_2_1"));
}
