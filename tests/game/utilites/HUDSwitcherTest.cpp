#include "LevelScene.h"

#include "game/utilites/HUDSwitcher.h"
#include "game/utilites/IPlayerHUDControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Game::Utilites::Testing {
namespace {

// The hero's switches as the HUD would see them: the latest state of each, and every call in order.
class HeroDouble : public Engine::Component, public IPlayerHUDControls {
public:
    void EnableControls(bool enable) override {
        controls = enable;
        calls.push_back(std::string("controls ") + (enable ? "on" : "off"));
    }
    void EnableVisualHUD(bool enable) override {
        hud = enable;
        calls.push_back(std::string("hud ") + (enable ? "on" : "off"));
    }

    bool controls = true;
    bool hud = true;
    std::vector<std::string> calls;
};

// Frames of a quarter second: exact in binary, so the zones' waits end on frames.
constexpr double kFrame = 0.25;

// Zones apart along x; the hero's body (a child of the hero) walks between them.
class HUDSwitcherTest : public LevelScene {
protected:
    HUDSwitcherTest() {
        Engine::SceneObject* root = Engine::SceneObject::Create("Hero");
        hero = root->AddComponent<HeroDouble>();
        body = Mover("Body", GameLayer::Player, false, root);
    }

    Engine::SceneObject* Zone(float x, double timeout, float width = 2.0f) {
        return Place(R"({"objects": [{"name": "Zone", "components": [
          {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [)" +
                         std::to_string(width) + R"(, 2]}},
          {"type": "HUDSwitcher", "fields": {"_timeout": )" +
                         std::to_string(timeout) + "}}]}]}",
                     x);
    }

    void Walk(float x) { MoveTo(body, x, kFrame); }
    bool hidden() const { return !hero->hud && !hero->controls; }
    bool shown() const { return hero->hud && hero->controls; }

    HeroDouble* hero = nullptr;
    Engine::SceneObject* body = nullptr;
};

TEST_F(HUDSwitcherTest, EnteringHidesTheHUDForTheTimeout) {
    Zone(0.0f, 1.0);
    Walk(0.0f);
    EXPECT_EQ(hero->calls, (std::vector<std::string>{"controls off", "hud off"}));
    world.Tick(kFrame, 3);
    EXPECT_TRUE(hidden()) << "still waiting, though the hero stays in the zone";
    world.Tick(kFrame);
    EXPECT_EQ(hero->calls, (std::vector<std::string>{"controls off", "hud off", "hud on", "controls on"}));
}

TEST_F(HUDSwitcherTest, TheHUDComesBackOnlyWhenTheLastOverlappingZoneEnds) {
    // A long zone inside a short one: both entered at once, the short one ends first.
    Zone(0.0f, 0.5);
    Zone(0.0f, 1.5, 1.0f);
    Walk(0.0f);
    ASSERT_TRUE(hidden());
    world.Tick(kFrame, 3);
    EXPECT_TRUE(hidden()) << "the short zone's end does not bring the HUD back while the long one holds it";
    world.Tick(kFrame, 3);
    EXPECT_TRUE(shown());
    EXPECT_EQ(std::count(hero->calls.begin(), hero->calls.end(), "hud on"), 1);
}

TEST_F(HUDSwitcherTest, EveryEntryHoldsTheHUDForItsOwnWait) {
    Zone(0.0f, 1.0);
    Walk(0.0f);
    Walk(50.0f); // out after a quarter second
    Walk(0.0f);  // in again at half a second: held until 1.5 s
    world.Tick(kFrame, 2);
    EXPECT_TRUE(hidden()) << "the first entry's wait ended at 1 s";
    world.Tick(kFrame, 2);
    EXPECT_TRUE(shown());
}

TEST_F(HUDSwitcherTest, OnlyTheHerosSolidBodySwitches) {
    Zone(0.0f, 1.0);
    Engine::SceneObject* sensor = Mover("Sensor", GameLayer::Player, true, &hero->sceneObject());
    MoveTo(sensor, 0.0f, kFrame);
    Engine::SceneObject* enemy = Mover("Enemy", GameLayer::Enemies);
    enemy->AddComponent<HeroDouble>();
    MoveTo(enemy, 0.0f, kFrame);
    Engine::SceneObject* stray = Mover("Stray", GameLayer::Player);
    MoveTo(stray, 0.0f, kFrame);
    EXPECT_TRUE(hero->calls.empty());
    EXPECT_TRUE(enemy->GetComponent<HeroDouble>()->calls.empty());
}

TEST_F(HUDSwitcherTest, AZoneRemovedDuringItsWaitGivesTheHUDBack) {
    struct Case {
        const char* name;
        void (*remove)(Engine::SceneObject* zone);
    };
    const Case cases[] = {
        {"destroyed", [](Engine::SceneObject* zone) { Engine::Object::Destroy(zone); }},
        {"deactivated", [](Engine::SceneObject* zone) { zone->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* other = Zone(10.0f, 5.0);
        Engine::SceneObject* removed = Zone(0.0f, 5.0);
        Walk(0.0f);
        Walk(10.0f); // both zones hold the HUD now
        ASSERT_TRUE(hidden());
        c.remove(removed);
        world.Tick(kFrame);
        EXPECT_TRUE(hidden()) << "the other zone still holds it";
        Engine::Object::Destroy(other);
        world.Tick(kFrame);
        EXPECT_TRUE(shown());
        Walk(50.0f);
    }
}

} // namespace
} // namespace Game::Utilites::Testing
