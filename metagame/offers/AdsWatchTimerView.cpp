/*
 * Keeps a countdown label current by means of a coroutine that rewrites the text, sleeps and
 * repeats until the expiry passes. Setup and OnEnable both lead to the same restart, which stops
 * the running coroutine first, so at most one refreshes the label. The expiry and the enabled flag
 * are the state they share.
 */
#include "metagame/offers/AdsWatchTimerView.h"

#include "core/time/GameDateTime.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/TimeSpan.h"

#include <utility>

namespace Metagame::Offers {
namespace {

Runtime::DateTime Now() {
    return Halvo::Core::TimeUtils::GameDateTime::Now();
}

constexpr double LongWaitSeconds = 60.0;
constexpr double ShortWaitSeconds = 1.0;

} // namespace

// Both values are stored before the object is activated, since OnEnable reads them. The text and
// the coroutine are also renewed here because activating an already active object does not run
// OnEnable.
void AdsWatchTimerView::Setup(Runtime::DateTime expire, bool isEnabled) {
    _expire = expire;
    _isEnabled = isEnabled;
    StopCoroutine(_refresh);
    _refresh = {};
    // Deactivating stops the refresh; activating runs OnEnable, which starts it again.
    sceneObject().SetActive(isEnabled);
    UpdateText();
    if (isEnabled)
        Restart();
}

void AdsWatchTimerView::OnEnable() {
    if (!_isEnabled)
        return;
    UpdateText();
    Restart();
}

void AdsWatchTimerView::Restart() {
    StopCoroutine(_refresh);
    _refresh = {};
    // Under an inactive parent no coroutine is started; OnEnable does it once the object becomes
    // active.
    if (sceneObject().activeInHierarchy())
        _refresh = StartCoroutine(TimeRefresh());
}

void AdsWatchTimerView::UpdateText() {
    Engine::UI::LocalizedText* label = _timerLocText.Get();
    if (!label)
        return;
    // Read once, so that the check and the subtraction agree and the time left is above zero.
    const Runtime::DateTime now = Now();
    if (!_isEnabled || _expire <= now) {
        // Arguments first: a term shown without arguments is not formatted.
        label->SetFormatArguments({});
        label->SetTerm(_emptyLocText);
        return;
    }
    const Runtime::TimeSpan left = _expire - now;
    const FormatTimeSpanConfig* format = _timeFormat.Get();
    // The old arguments are cleared before the term changes, so the new term is not formatted with
    // them.
    label->SetFormatArguments({});
    label->SetTerm(_locTextFolmat);
    label->SetFormatArguments({format ? format->LocFormat(left).Resolve() : left.ToString()});
}

double AdsWatchTimerView::WaitTime(Runtime::TimeSpan left) {
    // Exactly one hour already counts as short. With 1:00:30 left the next refresh comes after 60
    // seconds and shows 59:30, and from then on they come every second.
    return left > Runtime::TimeSpan::FromHours(1) ? LongWaitSeconds : ShortWaitSeconds;
}

Engine::Routine AdsWatchTimerView::TimeRefresh() {
    while (Now() < _expire) {
        co_await Engine::WaitForSecondsRealtime{WaitTime(_expire - Now())};
        UpdateText();
    }
    // Also covers an expiry that had passed before the first turn of the loop, and leaves the
    // empty text showing.
    UpdateText();
}

void AdsWatchTimerView::SetParts(Engine::UI::Text* timerText, Engine::UI::LocalizedText* timerLocText,
                                 FormatTimeSpanConfig* timeFormat, std::string locTextFormat,
                                 std::string emptyLocText) {
    _timerText = timerText;
    _timerLocText = timerLocText;
    _timeFormat = timeFormat;
    _locTextFolmat = std::move(locTextFormat);
    _emptyLocText = std::move(emptyLocText);
}

} // namespace Metagame::Offers
