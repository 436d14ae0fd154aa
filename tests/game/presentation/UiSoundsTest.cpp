/*
 * Tests that interface sounds start when they should, by counting the sources the pool has lent
 * out. SoundWorld supplies the pool and the clock; the components under test get the shared model.
 */
#include "game/presentation/AudioSourceWrapper.h"
#include "game/presentation/ButtonAudio.h"
#include "game/presentation/ToggleAudio.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "tests/game/presentation/SoundTestSupport.h"

#include <gtest/gtest.h>

namespace Sound {
namespace {

class UiSoundsTest : public ::testing::Test, protected Testing::SoundWorld {
protected:
    // The time scale is global, so a test that froze it must not leave it at 0 for the next.
    void TearDown() override { Engine::Time::SetTimeScale(1.0); }
    // Sources the pool has handed out and not yet taken back.
    int Playing() const { return sounds->pooledCount() - sounds->freeCount(); }

    std::shared_ptr<SoundModel> model = Testing::Model(1, 5.0, SoundType::UI);
};

TEST_F(UiSoundsTest, TheWrapperPlaysAfterItsDelayOnRealTimeAndAPlayWithinItWaitsAgain) {
    auto* object = Engine::SceneObject::Create("Window");
    auto* wrapper = object->AddComponent<AudioSourceWrapper>();
    wrapper->SetSoundModel(model);
    wrapper->SetDelay(0.5f);
    // With game time frozen, a delay that still runs out must be counting real time.
    Engine::Time::SetTimeScale(0.0);

    wrapper->Play();
    world.Tick(0.1, 3);
    // The first wait would end at 0.5 s. Restarted at 0.3 s it ends at 0.8 s, so nothing plays at
    // 0.6 s and one source does at 0.9 s.
    wrapper->Play();
    world.Tick(0.1, 3);
    EXPECT_EQ(Playing(), 0) << "the second Play began the wait again";
    world.Tick(0.1, 3);
    EXPECT_EQ(Playing(), 1);

    object->SetActive(false);
    wrapper->Play();
    object->SetActive(true);
    world.Tick(0.1, 10);
    EXPECT_EQ(Playing(), 1) << "an inactive object plays nothing";
}

TEST_F(UiSoundsTest, ButtonsAndTogglesPlayTheirSoundOnEachClickAndChange) {
    auto* buttonObject = Engine::SceneObject::Create("Button");
    auto* button = buttonObject->AddComponent<Engine::UI::Button>();
    buttonObject->AddComponent<ButtonAudio>()->SetSoundModel(model);
    auto* toggleObject = Engine::SceneObject::Create("Toggle");
    auto* toggle = toggleObject->AddComponent<Engine::UI::Toggle>();
    toggleObject->AddComponent<ToggleAudio>()->SetSoundModel(model);

    button->onClick().Invoke();
    button->onClick().Invoke();
    EXPECT_EQ(Playing(), 2);
    // Flipping the current value makes each call a real change.
    toggle->SetIsOn(!toggle->isOn());
    toggle->SetIsOn(!toggle->isOn());
    EXPECT_EQ(Playing(), 4);
}

} // namespace
} // namespace Sound
