/*
 * Follows one burst effect that moves its particles next to a target, animates that target with
 * tweens and takes the particles home when its time is up. Tests start it with Play, let time
 * pass, and read sibling order, scale and parent to see which burst is in force. The rest covers
 * the shared instance and how a tint reaches the particle systems.
 */
#include "BurstFixture.h"

using namespace EffectsTest;
using UI::Effects::ColorType;
using UI::Effects::TweensAndParticleSystemEffect;

namespace {

class TweensAndParticleSystemEffectTest : public BurstFixture {};

} // namespace

// The newest burst replaces the earlier one as the shared instance. Destroying it leaves null; the
// earlier burst does not take the place back.
TEST_F(TweensAndParticleSystemEffectTest, TheLastCreatedBurstIsTheSharedOne) {
    EXPECT_EQ(TweensAndParticleSystemEffect::Instance(), burst);
    auto* later = Engine::SceneObject::Create("later")->AddComponent<TweensAndParticleSystemEffect>();
    EXPECT_EQ(TweensAndParticleSystemEffect::Instance(), later);
    Engine::Object::Destroy(&later->sceneObject());
    scenario.Tick();
    EXPECT_EQ(TweensAndParticleSystemEffect::Instance(), nullptr);
}

TEST_F(TweensAndParticleSystemEffectTest, ABurstPlaysBehindItsTargetAndGoesHomeAfterItsTime) {
    burst->Play(second->sceneObject(), ColorType::Blue);

    Engine::Transform& place = particles->transform();
    EXPECT_EQ(place.parent(), second->transform().parent());
    // The particles take index 1, which the target held, and push it to 2. Later siblings are
    // drawn over earlier ones, so the burst shows behind its target.
    EXPECT_EQ(place.GetSiblingIndex(), 1);
    EXPECT_EQ(second->transform().GetSiblingIndex(), 2) << "the target moved one on";
    EXPECT_TRUE(particles->isPlaying());
    Seconds(0.3);
    EXPECT_EQ(second->transform().localScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f})) << "the tweens animate the target";
    EXPECT_EQ(place.parent(), second->transform().parent()) << "until its time is up";

    // After 0.3 s the scale has reached its end but the particles are still out; at 0.5 s in total
    // they must be home.
    Seconds(0.2);
    EXPECT_EQ(place.parent(), &Home());
    EXPECT_EQ(place.localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(TweensAndParticleSystemEffectTest, ASecondBurstEndsTheFirstAndRestartsOnTheNewTarget) {
    burst->Play(first->sceneObject(), ColorType::Blue);
    Seconds(0.04);
    // Kept now, because after the next Play the scale tween hands out the second burst's handle
    // instead.
    const Engine::Tween::Handle firstTween = scale->tween();
    // Makes sure the first tween is still under way, so the 1.5 found below comes from the second
    // Play and not from a tween that had simply finished.
    ASSERT_LT(first->transform().localScale().x, 1.5f);

    burst->Play(second->sceneObject(), ColorType::Blue);
    EXPECT_EQ(first->transform().localScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f})) << "jumped to its end";
    EXPECT_FALSE(firstTween.IsActive()) << "only the second burst's tweens are kept";
    EXPECT_EQ(&scale->target(), &second->sceneObject());
    // Particles that already stand before the new target are counted in its index. Using an index
    // read before they leave would put them one place too far, after the target.
    EXPECT_EQ(particles->transform().GetSiblingIndex(), 1) << "behind the new target, not after it";
    EXPECT_EQ(second->transform().GetSiblingIndex(), 2);

    Seconds(0.3);
    EXPECT_EQ(second->transform().localScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(particles->transform().parent(), second->transform().parent()) << "the new burst's own time";
}

TEST_F(TweensAndParticleSystemEffectTest, AColourTypeWithoutASettingDoesNothing) {
    // Play has to give up before its first step, so parent, particle system and tween are all
    // checked for being untouched.
    burst->Play(second->sceneObject(), ColorType::Yellow);
    EXPECT_EQ(particles->transform().parent(), &Home());
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_FALSE(scale->tween().IsPlaying());
}

TEST_F(TweensAndParticleSystemEffectTest, SetColorTintsTheActiveChildrenAndTheEndOfTheRootGradient) {
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    const Engine::Color gray{0.5f, 0.5f, 0.5f, 1.0f};
    const std::vector<Engine::Render::GradientAlphaKey> alphas{{1.0f, 0.0f}, {0.0f, 1.0f}};
    // Three colour keys tell the last key apart from the second: only the gray one at 1.0 may take
    // the tint, while red at 0.0, green at 0.6 and the alpha keys stay.
    particles->colorOverLifetime().color = Engine::Render::Gradient({{red, 0.0f}, {green, 0.6f}, {gray, 1.0f}}, alphas);
    const Engine::Color rootStart = particles->main().startColor.color();
    // A known colour unlike the tint, so a change to the inactive system would show.
    smoke->main().startColor = gray;

    const Engine::Color tint{0.2f, 0.4f, 0.8f, 1.0f};
    burst->SetColor(tint);

    EXPECT_EQ(sparks->main().startColor.color(), tint);
    EXPECT_EQ(smoke->main().startColor.color(), gray) << "inactive systems keep theirs";
    EXPECT_EQ(particles->main().startColor.color(), rootStart) << "the root is tinted through its gradient";
    const auto& gradient = particles->colorOverLifetime().color.gradient();
    ASSERT_EQ(gradient.colorKeys().size(), 3u);
    EXPECT_EQ(gradient.colorKeys()[0], (Engine::Render::GradientColorKey{red, 0.0f}));
    EXPECT_EQ(gradient.colorKeys()[1], (Engine::Render::GradientColorKey{green, 0.6f}));
    EXPECT_EQ(gradient.colorKeys()[2], (Engine::Render::GradientColorKey{tint, 1.0f}));
    EXPECT_EQ(gradient.alphaKeys(), alphas);
}
