/*
 * Turns the first trigger entry into a start and an end report; sent is not a listed field, so a
 * new instance starts unsent.
 */
#include "data/root/TriggerAnalytics.h"

#include "data/root/TarvexAnalyticsHelper.h"

namespace Data {

void TriggerAnalytics::OnTriggerEnter2D(Engine::Physics2D::Collider2D& /*other*/) {
    if (sent)
        return;
    sent = true;
    TarvexAnalyticsHelper::SendStepTutorialToAnalytics(_tutorialStepType);
}

} // namespace Data
