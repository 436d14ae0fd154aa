/*
 * Checks that a window plays the effect under its animations transform once when it opens, and
 * stops it once when it closes.
 */
#include "ui/effects/InWindowEffect.h"

#include "ui/metagame/BaseWindow.h"

#include "EffectsTestSupport.h"

using namespace EffectsTest;

namespace {

class CountedEffect final : public InWindowEffect {
public:
    int plays = 0;
    int stops = 0;
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
};

class InWindowEffectTest : public ::EffectsTest::EffectsTest {};

} // namespace

TEST_F(InWindowEffectTest, AWindowPlaysItsEffectsWhileOpenAndStopsThemWhenClosed) {
    auto* object = Asleep("window");
    auto* window = object->AddComponent<UI::Metagame::Windows::MainWindow::BaseWindow>();
    auto* animations = Engine::SceneObject::Create("animations", object);
    auto* effect = animations->AddComponent<CountedEffect>();
    window->SetAnimationsTransform(&animations->transform());
    Wake(object);
    // Waking the objects may already have called Stop, so the close is measured as one more than
    // this count, not as an absolute 1.
    const int stopsAfterCreation = effect->stops;

    window->Open();
    EXPECT_EQ(effect->plays, 1);
    window->Close();
    EXPECT_EQ(effect->stops, stopsAfterCreation + 1);
}
