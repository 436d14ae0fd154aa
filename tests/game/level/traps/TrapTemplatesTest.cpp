#include "tests/game/level/traps/TrapsScene.h"

#include "data/import/MetagameDataImport.h"
#include "data/tables/MetagameData.h"
#include "game/level/traps/AxeDisableCollider.h"
#include "game/level/traps/BaseTrap.h"
#include "game/level/traps/DoorTrap.h"
#include "game/level/traps/DoorsActivator.h"
#include "game/level/traps/SimpleTrap.h"
#include "game/level/traps/ThrowTrap.h"
#include "game/utilites/EventSchedule.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/common/BuildPaths.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace Game::Traps::Testing {
namespace {

using Metagame::MetagameTablesData::Import::MetagameDataImport;

class TrapTemplatesTest : public TrapsScene {
protected:
    TrapTemplatesTest() {
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    }

    Engine::SceneObject* Place(const char* name, float x) {
        auto* proto = Engine::Resources::Load<Engine::Template>(std::string("Level/") + name);
        EXPECT_NE(proto, nullptr) << name;
        if (!proto)
            return nullptr;
        Engine::SceneObject* object = Engine::Object::Instantiate(proto);
        object->transform().SetPosition(Engine::Vector2{x, 0.0f});
        return object;
    }

    Engine::TestDataRoot root; // puts the content path back afterwards
};

// The sample level objects of content/Level load, wake and work with the rows of the Traps sheet.
TEST_F(TrapTemplatesTest, TheSampleTrapsAndDoorLoadWithTheirRowsAndWork) {
    CollecterDouble* collecter = PublishCollecter();
    Runtime::LogCapture log;
    Engine::SceneObject* spikes = Place("SpikeRow", 0.0f);
    Place("KapkanTrap", 20.0f);
    Engine::SceneObject* thrower = Place("ArrowThrower", 40.0f);
    Engine::SceneObject* axe = Place("ChainAxe", 60.0f);
    Engine::SceneObject* saw = Place("AnimatedTrap", 80.0f);
    Engine::SceneObject* door = Place("LockedDoor", 100.0f);
    ASSERT_TRUE(spikes && thrower && axe && saw && door);
    Step();
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, Runtime::LogLevel::Error) << entry.message;

    auto imported = MetagameDataImport::Import(std::filesystem::path(BuildPaths::SourceDir) / "tables/MetagameData");
    ASSERT_TRUE(imported.Ok()) << imported.message();
    const auto& rows = imported.value().data->Traps;
    std::set<std::string> ids;
    for (const auto& row : rows)
        ids.insert(row.PrefabID());
    // Each trap has its row, but for a contact trap under an animated one, which takes its damage from that one's.
    for (BaseTrap* trap : Engine::Object::FindObjectsOfType<BaseTrap>()) {
        Engine::Transform* parent = trap->transform().parent();
        if (parent && parent->GetComponent<BaseTrap>())
            continue;
        EXPECT_TRUE(ids.contains(trap->tableTrapID())) << trap->name() << ": " << trap->tableTrapID();
    }
    SetTrapsInfo(rows, 1.0f);

    // The row of spikes shares one group.
    std::set<GroupSimpleTraps*> groups;
    for (auto* spike : spikes->GetComponentsInChildren<SimpleTrap>())
        groups.insert(spike->trapsGroup());
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_EQ(spikes->GetComponentInChildren<SimpleTrap>()->damageInfo()->ChangeHP, 25.0f);

    // The thrower wakes when the hero is in its area, the axe swings at once, the door's animator has its triggers.
    Victim hero = MakeVictim("Hero");
    hero.object->transform().SetPosition(Engine::Vector2{36.0f, 0.0f});
    Step(2);
    EXPECT_TRUE(thrower->GetComponent<ThrowTrap>()->active());
    EXPECT_TRUE(thrower->GetComponent<Utilites::EventSchedule>()->enabled());
    auto* chain = axe->GetComponent<AxeDisableCollider>();
    EXPECT_EQ(chain->GetRechareableActionType(), RechareableActionType::Hit);
    auto* trap = door->GetComponentInChildren<DoorTrap>();
    EXPECT_NE(trap->OpenParametrId, -1);
    EXPECT_NE(trap->CloseParametrId, -1);
    EXPECT_EQ(collecter->announced.size(), 2u) << "the axe and the door";

    // The door's side zones name the side the hero stands on once it is closed.
    trap->Close();
    hero.object->transform().SetPosition(Engine::Vector2{112.0f, 1.0f});
    Step(2);
    EXPECT_EQ(trap->GetState(), DoorInfoState::LeftText);
    hero.object->transform().SetPosition(Engine::Vector2{116.0f, 1.0f});
    Step(2);
    EXPECT_EQ(trap->GetState(), DoorInfoState::RightText);
    hero.object->transform().SetPosition(Engine::Vector2{130.0f, 1.0f});
    Step(2);
    EXPECT_EQ(trap->GetState(), DoorInfoState::Hide);

    // The saw's schedule names its clips: the attack once while the hero's feet stand in its zone, then the idle.
    Victim feet = MakeVictim("Feet", GameLayer::PlayerFoot);
    feet.object->transform().SetPosition(Engine::Vector2{80.0f, 0.0f});
    Step(2);
    auto* skeleton = saw->GetComponent<Engine::Skeleton::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->state(), nullptr);
    const Engine::Skeleton::TrackEntry* playing = skeleton->state()->GetCurrent(1);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->animationName(), "Attack");
    Run(1.0);
    playing = skeleton->state()->GetCurrent(1);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->animationName(), "Idle");
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, Runtime::LogLevel::Error) << entry.message;
}

} // namespace
} // namespace Game::Traps::Testing
