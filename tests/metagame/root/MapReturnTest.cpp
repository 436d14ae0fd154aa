/*
 * Checks when a map root acts on the saved MapScreenState: the Smithy window is asked for after
 * the inventory's redraw queue has drained, while Raids and Unknown lead to no request. The three
 * cases share one player and one UI controller, but each gets a new root. Frames are driven by
 * hand and the outcome is read from captured error lines.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "data/inventory/Inventory.h"
#include "platform/runtime/Log.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Data::MapScreenState;
using MetagameRootTesting::MapRootFixture;

// The map has no main window, so the UI controller logs the window it was asked to open.
class MapReturnTest : public MapRootFixture {
protected:
    bool AskedToOpen(const char* window) const {
        return log.Contains(Runtime::LogLevel::Error, std::string("no main window to open ") + window);
    }
    Runtime::LogCapture log;
};

TEST_F(MapReturnTest, TheSavedReturnWindowOpensOnceTheInventoryHasRedrawnEveryEntry) {
    struct Case {
        MapScreenState state;
        bool opens;
    };
    const std::vector<Case> cases = {
        {MapScreenState::Raids, false}, {MapScreenState::Unknown, false}, {MapScreenState::Smithy, true}};
    Data::GlobalData& data = Player({});
    auto* ui = Engine::SceneObject::Create("MapCanvas")->AddComponent<UI::Metagame::MetaGameUIController>();
    for (const Case& test : cases) {
        SCOPED_TRACE(Runtime::EnumName(test.state));
        // The capture spans the whole test, so lines left by an earlier case would count in this
        // one.
        log.Clear();
        data.MapScreenState = test.state;
        auto& root = MapRoot();
        root.SetMetagameUIController(ui);
        scenario.Tick();
        Metagame::Inventory::Inventory& inventory = *data.GetInventory();
        ASSERT_TRUE(inventory.IsInited) << "the first frame initialises the inventory";
        ASSERT_FALSE(inventory.IsItemRefreshed()) << "and queues every entry";
        const std::size_t entries = inventory.Items().size();
        // The tick above was the first frame, so counting starts at one; the limit of 100 ends the
        // loop if the queue never drains.
        int frames = 1;
        while (!inventory.IsItemRefreshed() && frames < 100) {
            EXPECT_FALSE(AskedToOpen("Smithy")) << "nothing opens while redraws are queued";
            scenario.Tick();
            ++frames;
        }
        // The root's refreshers queue some entries again (the level-gated ones, locked equipment behind its cards).
        EXPECT_GE(frames, static_cast<int>((entries + 29) / 30) + 1) << "thirty redraws a frame at most";
        // Adding 29 rounds the division up: 45 entries give 74 / 30 = 2, so at least 3 frames, and
        // 90 redraws give 119 / 30 = 3, so at most 4.
        EXPECT_LE(frames, static_cast<int>((2 * entries + 29) / 30) + 1)
            << "and the requeued ones at most as many again";
        scenario.Tick();
        EXPECT_EQ(AskedToOpen("Smithy"), test.opens);
        EXPECT_FALSE(AskedToOpen("Raids"));
        EXPECT_FALSE(AskedToOpen("Unknown"));
        Engine::Object::Destroy(&root.sceneObject());
        scenario.Tick();
    }
}

} // namespace
