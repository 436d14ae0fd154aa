/*
 * Turns frame time into particle state: Update starts a pending system and scales the step,
 * Simulate ages the live particles and cuts the step at cycle ends, EmitOver makes a whole count
 * from rate and bursts, and Emit creates that many up to the cap. The random picks all draw from
 * _random, so adding, dropping or reordering a draw changes what a seed produces. Play, Stop,
 * Pause and Clear simulate nothing themselves.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/engine/Time.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Render {

namespace {
// Frame times are sums of doubles: a step landing within this of a boundary counts as reaching it.
constexpr double kTimeEpsilon = 1e-9;

Engine::Color Multiply(Engine::Color a, Engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

void ParticleSystem::Awake() {
    sceneObject().GetOrAddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    _autoPlayPending = true;
}

void ParticleSystem::OnDisable() {
    _autoPlayPending = false;
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    if (_autoPlayPending) {
        // Cleared before the checks, so a duration that can't play is logged once per enabling,
        // not every frame.
        _autoPlayPending = false;
        // A file may hold a duration that can't play; it is reported instead of thrown from the frame.
        if (_main.playOnAwake && !_playing && !(_main.duration > 0.0))
            Runtime::Log::Error("ParticleSystem '" + name() + "' doesn't play on awake: its duration of " +
                                std::to_string(_main.duration) + " s is not above 0");
        else if (_main.playOnAwake && !_playing)
            PlayOne();
    }
    // A stopped system still steps while it has particles, so that those left over, or made by
    // Emit alone, play out.
    if (_paused || (!_playing && _particles.empty()))
        return;
    const double frame = _main.useUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    Simulate(frame * _main.simulationSpeed);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren)
        return {this};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren))
        system->PlayOne();
}

void ParticleSystem::PlayOne() {
    _paused = false;
    if (_playing)
        return;
    // The negation refuses NaN too. With a zero duration the spans in Simulate would be empty and
    // a looping system would never use up its step.
    if (!(_main.duration > 0.0))
        throw std::logic_error("ParticleSystem::Play: '" + name() + "' has a duration of " +
                               std::to_string(_main.duration) + " s; set main().duration above 0");
    _random.InitState(_randomSeed);
    _playing = _emitting = true;
    _time = 0.0;
    _emitDebt = 0.0;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Targets(withChildren)) {
        // Lifting the pause as well lets the particles left by StopEmitting move again.
        system->_playing = system->_emitting = system->_paused = false;
        system->_time = 0.0;
        system->_emitDebt = 0.0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            system->_particles.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren))
        system->_paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren))
        system->_particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_playing || !_particles.empty())
        return true;
    if (!withChildren)
        return false;
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true))
        if (system != this && system->IsAlive(false))
            return true;
    return false;
}

// With a looping duration of 5, a time of 4.9 and a step of 0.3, emission covers 4.9 to 5.0, then
// 0.0 to 0.2 of the next cycle.
void ParticleSystem::Simulate(double dt) {
    Age(dt);
    double left = dt;
    while (_emitting && left > kTimeEpsilon) {
        const double toEnd = _main.duration - _time;
        const bool reachesEnd = left >= toEnd - kTimeEpsilon;
        const double span = reachesEnd ? toEnd : left;
        EmitOver(_time, _time + span);
        left -= span;
        _time += span;
        if (!reachesEnd)
            continue;
        if (_main.loop) {
            _time = 0.0;
        } else {
            _time = _main.duration;
            _emitting = false;
        }
    }
    // Tested after emission, so particles made in the last span keep the system playing.
    if (_playing && !_emitting && _particles.empty())
        _playing = false;
}

void ParticleSystem::Age(double dt) {
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= dt;
        particle.position += particle.velocity * static_cast<float>(dt);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= kTimeEpsilon; });
}

void ParticleSystem::EmitOver(double from, double to) {
    if (!_emission.enabled)
        return;
    // At 10 per second and spans of 0.016 s the debt grows by 0.16: six spans give 0.96 and no
    // particle, the seventh 1.12, so one is emitted and 0.12 stays owed.
    _emitDebt += Pick(_emission.rateOverTime) * (to - from);
    const double whole = std::floor(_emitDebt + kTimeEpsilon);
    // The tolerance above can round a debt just under 1 up to 1; the clamp keeps the rest from
    // going negative.
    _emitDebt = std::max(0.0, _emitDebt - whole);
    int count = static_cast<int>(whole);
    for (const Burst& burst : _emission.bursts) {
        const double interval = std::max(burst.repeatInterval, kTimeEpsilon);
        for (int cycle = 0; burst.cycleCount == 0 || cycle < burst.cycleCount; ++cycle) {
            const double at = burst.time + cycle * interval;
            // Both ends of the span shift by the same tolerance, so a burst on the boundary of two
            // spans belongs to the later one and fires once.
            if (at >= to - kTimeEpsilon || at >= _main.duration)
                break;
            if (at >= from - kTimeEpsilon)
                count += burst.count;
        }
    }
    Emit(count);
}

void ParticleSystem::Emit(int count) {
    // Negative when SetParticles or a lowered maxParticles left too many; the loop then makes
    // none. Particles over the cap are dropped, not owed.
    const auto room = static_cast<int>(std::max(0, _main.maxParticles) - static_cast<int>(_particles.size()));
    count = std::min(count, room);
    const Engine::Vector3 origin = transform().position();
    const Engine::Vector3 up = transform().rotation() * Engine::Vector3(0.0f, 1.0f, 0.0f);
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.position = origin;
        // Kept on the particle, so its start colour and its colour over lifetime pick with the
        // same value.
        particle.randomValue = _random.Value();
        particle.startLifetime = particle.remainingLifetime = Pick(_main.startLifetime);
        particle.velocity = up * static_cast<float>(Pick(_main.startSpeed));
        particle.startSize = static_cast<float>(Pick(_main.startSize));
        particle.startColor = _main.startColor.Evaluate(0.0f, particle.randomValue);
        _particles.push_back(particle);
    }
}

// A constant takes no random number, so switching a setting's mode shifts the later draws.
double ParticleSystem::Pick(const MinMaxCurve& curve) {
    return curve.mode == MinMaxCurve::Mode::Constant ? curve.constant() : curve.Evaluate(_random.Value());
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const std::size_t n = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    _particles.assign(particles.begin(), particles.end());
}

Engine::Color ParticleSystem::GetCurrentColor(const Particle& particle) const {
    if (!_colorOverLifetime.enabled)
        return particle.startColor;
    // A lifetime of 4 s with 1 s left gives 0.75. No start lifetime counts as the end, and the
    // clamp covers values given through SetParticles.
    const double age = particle.startLifetime > 0.0 ? 1.0 - particle.remainingLifetime / particle.startLifetime : 1.0;
    const auto t = static_cast<float>(std::clamp(age, 0.0, 1.0));
    return Multiply(particle.startColor, _colorOverLifetime.color.Evaluate(t, particle.randomValue));
}

} // namespace Engine::Render
