/*
 * Checks that one boolean given to SetState decides three values of the CanvasGroup that the
 * component refers to through _canvasGroup.
 */
#include "metagame/offers/OffersCanvas.h"

#include "tests/metagame/offers/FormatsTestSupport.h"

#include "platform/ui/CanvasGroup.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace {

TEST(OffersCanvasTest, TheStateSwitchesTheCanvasGroupsAlphaInputAndInteraction) {
    Halvo::Testing::Scenario scenario;
    FormatsTesting::ShippedContent content;
    // The group starts at alpha 0.5, interactable but not blocking raycasts, a mix that neither
    // state produces, so even the first pass has to change values.
    const FormatsTesting::PlacedTemplate canvas(R"({"objects": [{"name": "OffersCanvas", "components": [
        {"type": "CanvasGroup", "id": 2, "fields": {"alpha": 0.5, "interactable": true, "blocksRaycasts": false}},
        {"type": "OffersCanvas", "fields": {"_canvasGroup": {"ref": 2}}}]}]})");
    auto* offers = canvas.Find<Metagame::Offers::OffersCanvas>("");
    auto* group = canvas.Find<Engine::UI::CanvasGroup>("");
    ASSERT_NE(offers, nullptr);
    ASSERT_NE(group, nullptr);
    // The second true shows that the group also comes back after being switched off.
    for (const bool state : {true, false, true}) {
        offers->SetState(state);
        EXPECT_EQ(group->alpha(), state ? 1.0f : 0.0f) << state;
        EXPECT_EQ(group->interactable(), state) << state;
        EXPECT_EQ(group->blocksRaycasts(), state) << state;
    }
}

} // namespace
