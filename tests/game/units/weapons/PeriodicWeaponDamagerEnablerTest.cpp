#include "WeaponScene.h"

#include "game/units/weapons/PeriodicWeaponDamagerEnabler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Game::Units::Weapons::Testing {
namespace {

// The zone weapon's state after each of `frames` frames: 1 on, 0 off.
std::string Pattern(Halvo::Testing::TestWorld& world, const WeaponDamager& weapon, int frames) {
    std::string pattern;
    for (int i = 0; i < frames; ++i) {
        world.Tick();
        pattern += weapon.IsEnabled() ? '1' : '0';
    }
    return pattern;
}

class PeriodicWeaponDamagerEnablerTest : public WeaponScene {
protected:
    PeriodicWeaponDamagerEnabler* Enabler(float period, bool once) {
        const std::string text = R"({"objects": [{"name": "Zone", "components": [
          {"type": "PeriodicWeaponDamagerEnabler", "fields": {"_periodTime": )" +
                                 std::to_string(period) + R"(, "_once": )" + (once ? "true" : "false") + "}}]}]}";
        auto read = Engine::Template::Read(text, "Zone.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        Engine::SceneObject* zone = Engine::Object::Instantiate(read.value().get());
        auto* enabler = zone->GetComponent<PeriodicWeaponDamagerEnabler>();
        enabler->SetWeaponDamager(weapon); // before the first pulse, which waits a frame
        return enabler;
    }
};

TEST_F(PeriodicWeaponDamagerEnablerTest, PulsesOneFrameEveryPeriodOfGameTime) {
    Enabler(0.1f, false);
    HealthController* enemy = Unit("enemy");
    MoveTo(enemy, 1.0f); // the first frame: the pulse switches on
    EXPECT_EQ(TakeJournal(), Journal{"enemy 10"});
    const std::string pattern = Pattern(world, *weapon, 40);
    // On for a frame, off for a frame, then 0.1 s (5 frames) of wait and the frame before the next pulse.
    EXPECT_EQ(pattern, "0000000100000001000000010000000100000001");
    const auto pulses = std::count(pattern.begin(), pattern.end(), '1');
    EXPECT_EQ(static_cast<long>(journal.size()), pulses) << "each pulse hits the unit inside once";

    Engine::Time::SetTimeScale(0.0);
    EXPECT_EQ(Pattern(world, *weapon, 30).find('1', 2), std::string::npos) << "the period is game time";
}

TEST_F(PeriodicWeaponDamagerEnablerTest, SetOnceGivesExactlyOneMorePulse) {
    PeriodicWeaponDamagerEnabler* enabler = Enabler(0.1f, true);
    EXPECT_EQ(Pattern(world, *weapon, 20), "10000000000000000000");
    enabler->SetOnce(true);
    EXPECT_EQ(Pattern(world, *weapon, 20), "10000000000000000000");
    enabler->SetOnce(false);
    EXPECT_NE(Pattern(world, *weapon, 20).find("10000"), std::string::npos) << "pulses go on again";
}

} // namespace
} // namespace Game::Units::Weapons::Testing
