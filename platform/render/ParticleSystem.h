#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/render/MinMaxCurve.h"
#include "platform/render/MinMaxGradient.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Render {

// One live particle, in world space.
struct Particle {
    Engine::Vector3 position;
    Engine::Vector3 velocity; // units per second
    Engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    float startSize = 1.0f;
    double startLifetime = 0.0;
    double remainingLifetime = 0.0; // it dies when this reaches 0
    float randomValue = 0.0f;       // 0..1, picks within two-value colour settings
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle emitter simulated on the frame loop, headless: the particles are state to read (and to draw
// later through the ParticleSystemRenderer added beside it). Each frame, while neither paused nor idle, it
// advances by the frame's scaled time (unscaled with main().useUnscaledTime) times simulationSpeed: live
// particles age and move, those at the end of their lifetime go, then new ones are emitted with their full
// lifetime: rateOverTime x dt through a fractional accumulator, plus the bursts whose time falls in the step.
// Particles start at the system's position and move along its up (+y) axis at startSpeed. A looping system
// emits until stopped; a non-looping one for `duration` seconds and stays playing until its last particle
// dies. Two-value settings pick with a Runtime::Random seeded by randomSeed() at every start, so runs repeat.
// With playOnAwake it starts in its first frame after becoming enabled (so settings made right after adding
// it still count); disabling it stops and clears it. Play, Stop, Pause and Clear reach the systems of the
// descendants too (inactive ones included) unless withChildren is false.
class ParticleSystem : public Engine::Component {
public:
    struct MainModule {
        double duration = 5.0; // > 0
        bool loop = true;
        MinMaxGradient startColor;
        MinMaxCurve startLifetime{5.0};
        MinMaxCurve startSpeed{5.0};
        MinMaxCurve startSize{1.0};
        int maxParticles = 1000;
        double simulationSpeed = 1.0;
        bool playOnAwake = true;
        bool useUnscaledTime = false;

        HALVO_FIELDS(MainModule, HALVO_FIELD(duration, "duration"), HALVO_FIELD(loop, "loop"),
                     HALVO_FIELD(startColor, "startColor"), HALVO_FIELD(startLifetime, "startLifetime"),
                     HALVO_FIELD(startSpeed, "startSpeed"), HALVO_FIELD(startSize, "startSize"),
                     HALVO_FIELD(maxParticles, "maxParticles"), HALVO_FIELD(simulationSpeed, "simulationSpeed"),
                     HALVO_FIELD(playOnAwake, "playOnAwake"), HALVO_FIELD(useUnscaledTime, "useUnscaledTime"))
    };
    struct Burst {
        double time = 0.0; // seconds into the cycle of `duration`
        int count = 0;
        int cycleCount = 1; // 0 repeats for the whole cycle
        double repeatInterval = 0.01;

        HALVO_FIELDS(Burst, HALVO_FIELD(time, "time"), HALVO_FIELD(count, "count"),
                     HALVO_FIELD(cycleCount, "cycleCount"), HALVO_FIELD(repeatInterval, "repeatInterval"))
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0}; // particles per second
        std::vector<Burst> bursts;

        HALVO_FIELDS(EmissionModule, HALVO_FIELD(enabled, "enabled"), HALVO_FIELD(rateOverTime, "rateOverTime"),
                     HALVO_FIELD(bursts, "bursts"))
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        // Multiplies startColor, evaluated at the particle's age over its lifetime.
        MinMaxGradient color;

        HALVO_FIELDS(ColorOverLifetimeModule, HALVO_FIELD(enabled, "enabled"), HALVO_FIELD(color, "color"))
    };
    // Trail settings, kept for drawing; trails are not simulated.
    struct TrailModule {
        bool enabled = false;
        MinMaxGradient colorOverLifetime;

        HALVO_FIELDS(TrailModule, HALVO_FIELD(enabled, "enabled"), HALVO_FIELD(colorOverLifetime, "colorOverLifetime"))
    };

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }
    EmissionModule& emission() { return _emission; }
    const EmissionModule& emission() const { return _emission; }
    ColorOverLifetimeModule& colorOverLifetime() { return _colorOverLifetime; }
    const ColorOverLifetimeModule& colorOverLifetime() const { return _colorOverLifetime; }
    TrailModule& trails() { return _trails; }
    const TrailModule& trails() const { return _trails; }

    // Resumes a paused system; starts a stopped one from time 0. A playing one goes on. Throws when
    // main().duration is not positive.
    void Play(bool withChildren = true);
    // Emission ends and time goes back to 0; the live particles play out, or go at once with
    // StopEmittingAndClear.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes emission and particles until Play.
    void Pause(bool withChildren = true);
    // Removes the live particles.
    void Clear(bool withChildren = true);
    // Emits `count` particles now (playing or not), within maxParticles.
    void Emit(int count);

    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused; }
    bool isEmitting() const { return _emitting; }
    // Playing, or particles left (here or, withChildren, below).
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle.
    double time() const { return _time; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    std::span<const Particle> particles() const { return _particles; }
    // Copies up to buffer.size() live particles into `buffer`; returns how many.
    int GetParticles(std::span<Particle> buffer) const;
    // Replaces the live particles (a particle with no lifetime left goes at the next step).
    void SetParticles(std::span<const Particle> particles);
    // startColor times the colour over lifetime at the particle's age.
    Engine::Color GetCurrentColor(const Particle& particle) const;

    std::uint32_t randomSeed() const { return _randomSeed; }
    void SetRandomSeed(std::uint32_t seed) { _randomSeed = seed; }

    HALVO_FIELDS(ParticleSystem, HALVO_FIELD(_main, "main"), HALVO_FIELD(_emission, "emission"),
                 HALVO_FIELD(_colorOverLifetime, "colorOverLifetime"), HALVO_FIELD(_trails, "trails"),
                 HALVO_FIELD(_randomSeed, "randomSeed"))

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlayOne();
    void Simulate(double dt);
    void Age(double dt);
    void EmitOver(double from, double to);
    double Pick(const MinMaxCurve& curve);

    MainModule _main;
    EmissionModule _emission;
    ColorOverLifetimeModule _colorOverLifetime;
    TrailModule _trails;
    std::vector<Particle> _particles;
    Runtime::Random _random{0};
    std::uint32_t _randomSeed = 0;
    double _time = 0.0;
    double _emitDebt = 0.0; // fraction of a particle owed by the rate
    bool _playing = false;
    bool _emitting = false;
    bool _paused = false;
    bool _autoPlayPending = false;
};

} // namespace Engine::Render
