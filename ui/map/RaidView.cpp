/*
 * Plays the world effect of one raid. Activate gathers the idle particle systems and hides the
 * fades and the base, then SetData chooses grade, colour and state. Start and Finish show a fade
 * at once and put the remaining change off as a pending action, which runs after a wait or
 * immediately when the object is disabled. At most one action is pending, and a newer one replaces
 * it.
 */
#include "ui/map/RaidView.h"

#include "platform/runtime/Random.h"

namespace UI::Map {

using ::Metagame::RaidState;

namespace {

template <class T> void SetShown(const Engine::ObjectRef<T>& ref, bool shown) {
    if (auto* target = ref.Get())
        target->sceneObject().SetActive(shown);
}

} // namespace

void RaidView::SetFades(Engine::Render::ParticleSystem* fadeOut, Engine::Render::ParticleSystem* fadeIn) {
    _fadeOut = fadeOut;
    _fadeIn = fadeIn;
}

void RaidView::SetIdleEffects(std::vector<Engine::Transform*> idleEffects) {
    _idleEffects.assign(idleEffects.begin(), idleEffects.end());
}

void RaidView::SetGrades(std::vector<Engine::Transform*> grades) {
    _grades.assign(grades.begin(), grades.end());
}

void RaidView::SetColors(std::vector<Engine::Color> colors, std::vector<Engine::Render::ParticleSystem*> systems,
                         Engine::Render::SpriteRenderer* glow) {
    _color = std::move(colors);
    _particlSystemsStartColor.assign(systems.begin(), systems.end());
    _glow = glow;
}

void RaidView::Activate() {
    for (const auto& ref : _idleEffects)
        if (auto* effect = ref.Get())
            for (auto* system : effect->GetComponentsInChildren<Engine::Render::ParticleSystem>(true))
                _particlSystems.emplace_back(system);
    Stop();
    SetShown(_fadeOut, false);
    SetShown(_fadeIn, false);
    SetShown(_base, false);
    RestartAnimation(_animationRot.Get());
    RestartAnimation(_animationUpDown.Get());
}

// Random duration and delay keep neighbouring raids from moving in step. Both are set before the
// tween is rebuilt, so that the new one uses them.
void RaidView::RestartAnimation(Engine::Tween::TweenAnimation* animation) {
    if (!animation)
        return;
    animation->Rewind();
    auto& random = Runtime::Random::Shared();
    animation->SetDuration(random.Range(_durationAnimationMin, _durationAnimationMax));
    animation->SetDelay(random.Range(_delayAnimationMin, _delayAnimationMax));
    animation->RecreateTween();
    animation->Play();
}

void RaidView::SetData(RaidState state, const ::Metagame::RaidMissionInfo& radeMissionInfo) {
    const int difficulty = radeMissionInfo.MissionData ? radeMissionInfo.MissionData->Difficulty() : 0;
    // Difficulty counts from 1: a 2 shows _grades[1], while 0, used when mission data is missing,
    // shows none.
    for (std::size_t i = 0; i < _grades.size(); ++i)
        SetShown(_grades[i], static_cast<int>(i) + 1 == difficulty);
    if (radeMissionInfo.HeroData)
        SetColor(static_cast<int>(radeMissionInfo.HeroData->GetHeroType()));
    // An object outside the active scene gets its final look at once instead of through a wait.
    const bool inScene = sceneObject().activeInHierarchy();
    switch (state) {
    case RaidState::Start:
        SetShown(_fadeOut, true);
        if (auto* fade = _fadeOut.Get())
            fade->Play();
        if (!inScene) {
            Play();
            ShowBase(true);
        } else {
            StartPending([this] {
                Play();
                ShowBase(true);
            });
        }
        break;
    case RaidState::Idle:
        Play();
        ShowBase(true);
        break;
    case RaidState::Finish:
        SetShown(_fadeIn, true);
        if (auto* fade = _fadeIn.Get())
            fade->Play();
        if (!inScene)
            ShowBase(false);
        else
            StartPending([this] { ShowBase(false); });
        break;
    default:
        break;
    }
}

// With four colours the last valid index is 3, and 4 throws. SetData has switched the grades by
// then but has not touched the state effects.
void RaidView::SetColor(int indexColor) {
    if (indexColor < 0 || indexColor >= static_cast<int>(_color.size()))
        throw std::out_of_range("RaidView::SetColor: no colour for hero index " + std::to_string(indexColor) +
                                "; give _color an entry for every hero type");
    const Engine::Color color = _color[static_cast<std::size_t>(indexColor)];
    for (const auto& ref : _particlSystemsStartColor)
        if (auto* system = ref.Get())
            system->main().startColor = color;
    // The glow has a fixed alpha of 0.9; the particles take the alpha of the colour entry.
    if (auto* glow = _glow.Get())
        glow->SetColor({color.r, color.g, color.b, 0.9f});
}

void RaidView::Play() {
    for (const auto& ref : _particlSystems)
        if (auto* system = ref.Get())
            system->Play();
}

// Pauses the systems rather than stopping them; Play sets them going again.
void RaidView::Stop() {
    for (const auto& ref : _particlSystems)
        if (auto* system = ref.Get())
            system->Pause();
}

void RaidView::ShowBase(bool shown) {
    SetShown(_base, shown);
}

void RaidView::StartPending(std::function<void()> action) {
    // The action replaced here is dropped without being run.
    StopCoroutine(_coroutine);
    _coroutineAction = std::move(action);
    _coroutine = StartCoroutine(WaitAndRun());
}

Engine::Routine RaidView::WaitAndRun() {
    co_await Engine::WaitForSecondsRealtime{_waiter};
    // Taken out and cleared first, so that an action which starts another wait does not have it
    // wiped afterwards.
    auto action = std::move(_coroutineAction);
    ClearCoroutineInfo();
    if (action)
        action();
}

void RaidView::ForceStopCoroutine() {
    if (!_coroutineAction)
        return;
    StopCoroutine(_coroutine);
    auto action = std::move(_coroutineAction);
    ClearCoroutineInfo();
    action();
}

void RaidView::ClearCoroutineInfo() {
    _coroutine = {};
    _coroutineAction = nullptr;
}

// The wait must not swallow the change, so it is made now: a finished raid's base is hidden, a
// started one's shown.
void RaidView::OnDisable() {
    ForceStopCoroutine();
}

// An action still pending at this point is dropped, not run.
void RaidView::OnDestroy() {
    StopAllCoroutines();
}

} // namespace UI::Map
