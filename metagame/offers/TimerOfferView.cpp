/*
 * Shows on a label how long an offer has left. Setup copies the expiry and starts a routine that
 * sleeps, rewrites the label and ends once the game clock reaches the expiry. OnEnable restarts it
 * from the copied expiry, without the record.
 */
#include "metagame/offers/TimerOfferView.h"

#include "metagame/offers/UserOffer.h"

#include "core/time/GameDateTime.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/TimeSpan.h"

namespace Metagame::Offers {
namespace {

Runtime::DateTime Now() {
    return Halvo::Core::TimeUtils::GameDateTime::Now();
}

// Once a minute while more than an hour is left, then every second.
constexpr double LongWaitSeconds = 60.0;
constexpr double ShortWaitSeconds = 1.0;

} // namespace

void TimerOfferView::Setup(const UserOffer* userOffer) {
    if (Engine::SceneObject* root = _root.Get())
        root->SetActive(userOffer != nullptr);
    StopCoroutine(_refresh);
    _refresh = {};
    _counting = userOffer != nullptr;
    if (!_counting)
        return;
    // A copy: a later change to the record's expiry shows only after another Setup.
    _expire = userOffer->expire();
    UpdateText();
    Restart();
}

void TimerOfferView::OnEnable() {
    if (!_counting)
        return;
    UpdateText();
    Restart();
}

void TimerOfferView::Restart() {
    // Stopping the old routine first keeps two from running at once.
    StopCoroutine(_refresh);
    _refresh = {};
    // On an inactive object nothing starts; OnEnable does it later.
    if (sceneObject().activeInHierarchy())
        _refresh = StartCoroutine(Refresh());
}

void TimerOfferView::UpdateText() {
    Engine::UI::LocalizedText* label = _timerLocText.Get();
    if (label == nullptr)
        return;
    const Runtime::DateTime now = Now();
    // The expiry itself already counts as over here, while UserOffer::IsExpired needs a later
    // time.
    if (_expire <= now) {
        label->SetFormatArguments({Engine::Localization::LocalizationManager::GetTranslation(_emptyLocText)});
        return;
    }
    const FormatTimeSpanConfig* format = _format.Get();
    const Runtime::TimeSpan left = _expire - now;
    label->SetFormatArguments({format != nullptr ? format->LocFormat(left).Resolve() : left.ToString()});
}

Engine::Routine TimerOfferView::Refresh() {
    while (true) {
        const Runtime::DateTime now = Now();
        if (_expire <= now) {
            UpdateText();
            co_return;
        }
        // With 60 min 30 s left it waits 60 s; with exactly an hour, 1 s.
        const bool overAnHour = _expire - now > Runtime::TimeSpan::FromHours(1);
        co_await Engine::WaitForSecondsRealtime{overAnHour ? LongWaitSeconds : ShortWaitSeconds};
        UpdateText();
    }
}

} // namespace Metagame::Offers
