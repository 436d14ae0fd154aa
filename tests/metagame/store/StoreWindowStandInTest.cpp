#include "metagame/store/StoreWindowStandIn.h"
#include "metagame/store/Registration.h"

#include "tests/common/Scenario.h"

#include "platform/engine/SceneObject.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <memory>

namespace Metagame::Store {
namespace {

// The mark tells one record from another, so a test can see which push was kept.
struct Marked : BaseRefreshInfo {
    explicit Marked(int mark)
        : mark(mark) {}
    int mark;
};

TEST(StoreWindowStandInTest, KeepsTheLastRecordOfEachSlotAndLetsGoWhenDestroyed) {
    Halvo::Testing::Scenario scenario;
    RegisterTypes();
    auto* ui = Engine::SceneObject::Create("UI")->AddComponent<UI::Metagame::MetaGameUIController>();
    Engine::SceneObject* object = Engine::SceneObject::Create("StoreWindow");
    auto* standIn = object->AddComponent<StoreWindowStandIn>();
    standIn->SetMetagameUIController(ui);
    for (const EntityType type : StoreWindowStandIn::RecordedTypes())
        EXPECT_TRUE(ui->GetEntityTypeRefresher(type)) << static_cast<int>(type);
    EXPECT_FALSE(ui->GetEntityTypeRefresher(EntityType::ChestSlot_1));

    ui->Refresh(EntityType::StoreStashPlace_8, std::make_shared<Marked>(1));
    ui->Refresh(EntityType::StoreStashPlace_8, std::make_shared<Marked>(2));
    ui->Refresh(EntityType::StoreMarketPlace_1, std::make_shared<Marked>(3));
    ASSERT_TRUE(standIn->Last<Marked>(EntityType::StoreStashPlace_8));
    EXPECT_EQ(standIn->Last<Marked>(EntityType::StoreStashPlace_8)->mark, 2);
    EXPECT_EQ(standIn->PushCount(EntityType::StoreStashPlace_8), 2);
    EXPECT_EQ(standIn->Last<Marked>(EntityType::StoreMarketPlace_1)->mark, 3);
    EXPECT_EQ(standIn->Last(EntityType::StoreStashPlace_1), nullptr);
    // Three pushes went to two slots, and this counts slots.
    EXPECT_EQ(standIn->FilledCount(), 2);

    // A second hand-over does not register twice.
    standIn->SetMetagameUIController(ui);
    // A double registration would record this push twice and give 3 below instead of 2.
    ui->Refresh(EntityType::StoreMarketPlace_1, std::make_shared<Marked>(4));
    EXPECT_EQ(standIn->PushCount(EntityType::StoreMarketPlace_1), 2);

    Engine::SceneObject::Destroy(object);
    // The registry is checked after a tick, which lets the destruction run its course.
    scenario.Tick();
    for (const EntityType type : StoreWindowStandIn::RecordedTypes())
        EXPECT_FALSE(ui->GetEntityTypeRefresher(type)) << static_cast<int>(type);
}

} // namespace
} // namespace Metagame::Store
