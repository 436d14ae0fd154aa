/*
 * Checks the two ways a ChangeTextWithCallback flashes its text: SetText with a changed value, and
 * PlayEffect, which for a while shows the text in place of a base text. A flash is recognized by
 * the sound count and by the shared burst moving in beside the text. Changer builds the component
 * in the same row as the fixture's labels, with or without a base. During PlayEffect the alphas of
 * text and base swap, and swap back when the time is up.
 */
#include "ui/effects/ChangeTextWithCallback.h"

#include "BurstFixture.h"

#include "platform/engine/Time.h"

#include <string>
#include <vector>

using namespace EffectsTest;
using UI::Effects::ChangeTextWithCallback;

namespace {

class ChangeTextWithCallbackTest : public BurstFixture {
protected:
    ChangeTextWithCallback* Changer(bool withBase, bool playParticleEffect = true) {
        // The parent of first is the row, so the new text becomes a sibling of the fixture's
        // labels.
        auto* object = Asleep("value", &first->sceneObject().transform().parent()->sceneObject());
        text = object->AddComponent<Engine::UI::Text>();
        sound = object->AddComponent<CountingSound>();
        if (withBase) {
            base = Engine::SceneObject::Create("base", object)->AddComponent<Engine::UI::Text>();
            base->SetText("5");
        }
        auto* changer = object->AddComponent<ChangeTextWithCallback>();
        // Without withBase, base is still null here, and the component has to work with that.
        changer->SetTexts(text, base);
        changer->SetPlayParticleEffect(playParticleEffect);
        Wake(object);
        scenario.Tick();
        return changer;
    }
    // At rest the particles hang under the tween root; a burst moves them under the parent of the
    // text. The sibling order is not looked at.
    bool BurstBehindText() const { return particles->transform().parent() == text->transform().parent(); }

    Engine::UI::Text* text = nullptr;
    Engine::UI::Text* base = nullptr;
    CountingSound* sound = nullptr;
};

} // namespace

TEST_F(ChangeTextWithCallbackTest, OnlyAChangedTextAfterTheFirstFlashes) {
    struct Step {
        std::string text;
        bool enable;
        bool flashes;
    };
    // The steps build on each other, since each text is compared with the one before it. Over the
    // list the sound plays twice, for "13" and the last "15".
    const std::vector<Step> steps = {
        {"12", true, false},  // the first text only sets it
        {"13", true, true},   // a change flashes once
        {"13", true, false},  // the same text does not
        {"14", false, false}, // nor a change asked without the effect
        {"15", true, true},
    };
    auto* changer = Changer(false);
    int flashes = 0;
    for (const Step& step : steps) {
        changer->SetText(step.text, step.enable);
        flashes += step.flashes ? 1 : 0;
        EXPECT_EQ(text->text(), step.text);
        EXPECT_EQ(sound->plays, flashes) << step.text;
        EXPECT_EQ(BurstBehindText(), step.flashes) << step.text;
        Seconds(0.5); // the burst goes home
    }
}

TEST_F(ChangeTextWithCallbackTest, WithoutTheParticleEffectAChangeOnlyPlaysTheSound) {
    auto* changer = Changer(false, false);
    // The first text only sets the value, so of the two calls just the second plays the sound.
    changer->SetText("1", true);
    changer->SetText("2", true);
    EXPECT_EQ(sound->plays, 1);
    EXPECT_FALSE(BurstBehindText());
}

TEST_F(ChangeTextWithCallbackTest, PlayEffectShowsTheBaseValueFlashingForTheBurstsTime) {
    auto* changer = Changer(true);
    EXPECT_EQ(text->color().a, 0.0f) << "hidden behind its base from the start";

    changer->PlayEffect();
    EXPECT_EQ(text->text(), "5");
    EXPECT_EQ(text->color().a, 1.0f);
    EXPECT_EQ(base->color().a, 0.0f);
    EXPECT_TRUE(BurstBehindText());

    // The base changes in the middle of the flash, and the text is expected to take the new value
    // once it ends.
    base->SetText("6");
    // 0.36 seconds are still inside the flash and 0.42 are past it, so its end is pinned to that
    // gap.
    Seconds(0.36);
    EXPECT_EQ(text->color().a, 1.0f);
    Seconds(0.06);
    EXPECT_EQ(text->text(), "6") << "the base's value when the flash ends";
    EXPECT_EQ(text->color().a, 0.0f);
    EXPECT_EQ(base->color().a, 1.0f);
}

TEST_F(ChangeTextWithCallbackTest, PlayEffectWithoutASharedBurstFlashesForTheDefaultTime) {
    // Destroy takes effect by the next tick, after which Instance() is null. The particles are
    // children of this object and go with it, so only the alphas are checked here.
    Engine::Object::Destroy(&burst->sceneObject());
    scenario.Tick();
    ASSERT_EQ(UI::Effects::TweensAndParticleSystemEffect::Instance(), nullptr);
    auto* changer = Changer(true);

    changer->PlayEffect();
    EXPECT_EQ(text->color().a, 1.0f);
    EXPECT_EQ(base->color().a, 0.0f);
    Seconds(0.36);
    EXPECT_EQ(text->color().a, 1.0f);
    Seconds(0.06);
    EXPECT_EQ(text->color().a, 0.0f);
    EXPECT_EQ(base->color().a, 1.0f);
}

TEST_F(ChangeTextWithCallbackTest, PlayEffectCountsRealTimeSoItEndsWhileTheGameIsPaused) {
    auto* changer = Changer(true);
    // At time scale 0 game time stands still, so a flash counted in game time would still be
    // showing after 0.42 seconds.
    Engine::Time::SetTimeScale(0.0);
    changer->PlayEffect();
    Seconds(0.42);
    EXPECT_EQ(text->color().a, 0.0f);
    EXPECT_EQ(base->color().a, 1.0f);
}

TEST_F(ChangeTextWithCallbackTest, PlayEffectWithoutABaseTextDoesNothing) {
    auto* changer = Changer(false);
    // This is the first text, so it causes no flash of its own, and a burst seen below could only
    // come from PlayEffect.
    changer->SetText("7", true);
    changer->PlayEffect();
    EXPECT_EQ(text->text(), "7");
    EXPECT_FALSE(BurstBehindText());
}
