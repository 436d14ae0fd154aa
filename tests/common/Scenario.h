#pragma once

#include "tests/common/DrainUntil.h"
#include "tests/common/TestWorld.h"

#include "platform/engine/Application.h"
#include "platform/engine/RealClock.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TimeZone.h"
#include "platform/runtime/TypeName.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>

namespace Halvo::Testing {

// A fresh game for a scenario test (battles, heroes, windows), put back when it goes:
//  - a fresh world (TestWorld: every module reset, so no Services component and no published service locator)
//    whose active scene is where new objects land;
//  - one injectable clock: engine real time (Engine::RealClock, behind Task delays and realtime waits) moves with
//    the scenario's frames, as in every TestWorld; the game clock (Runtime::DateTime::Now and so GameDateTime::Now,
//    in a fixed zone) stands still until Advance moves both on;
//  - the application's data root in an empty temporary folder (Engine::TestDataRoot);
//  - a holder for the configuration tables the code under test reads.
class Scenario {
public:
    struct Options {
        Runtime::DateTime utcStart = Runtime::DateTime(2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc);
        // Of the local zone from UTC.
        Runtime::TimeSpan utcOffset = Runtime::TimeSpan::Zero();
    };

    // Configuration tables by type, one of each.
    class Tables {
    public:
        // Keeps the table, in place of one of the same type; returns the kept one.
        template <class T> T& Put(T table) {
            auto kept = std::make_shared<T>(std::move(table));
            T& reference = *kept;
            _tables[std::type_index(typeid(T))] = std::move(kept);
            return reference;
        }
        template <class T> bool Has() const { return _tables.contains(std::type_index(typeid(T))); }
        // Throws when no table of the type was put.
        template <class T> T& Get() const {
            const auto found = _tables.find(std::type_index(typeid(T)));
            if (found == _tables.end())
                throw std::logic_error("Scenario::Tables: no " + Runtime::TypeName<T>() +
                                       " was put; Put one before the code under test reads it");
            return *static_cast<T*>(found->second.get());
        }

    private:
        std::map<std::type_index, std::shared_ptr<void>> _tables;
    };

    Scenario()
        : Scenario(Options{}) {}
    explicit Scenario(Options options);
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    Engine::Scene scene() const { return _scene; }
    const std::filesystem::path& dataFolder() const { return _data.path(); }
    Tables& tables() { return _tables; }
    Engine::RealClock::Manual& realClock() { return _world.realClock(); }
    Runtime::SystemClock::Fixed& gameClock() { return _gameClock; }

    // Time passing between frames: both clocks move on.
    void Advance(Runtime::TimeSpan span);
    // `frames` frames of `dt` seconds, real time moving by dt before each.
    void Tick(double dt = FrameTime, int frames = 1) { _world.Tick(dt, frames); }
    // DrainUntil, real time moving by dt before each frame (then the frames' own beforeFrame).
    bool DrainUntil(const std::function<bool()>& condition, Frames frames = {}) {
        return Halvo::Testing::DrainUntil(condition, frames);
    }

private:
    Engine::TestDataRoot _data;
    Runtime::TimeZone::FixedScope _zone;
    Runtime::SystemClock::Fixed _gameClock;
    Tables _tables;
    TestWorld _world;
    Engine::Scene _scene;
};

} // namespace Halvo::Testing
