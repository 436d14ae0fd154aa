#pragma once

#include "platform/runtime/JsonFwd.h"

#include <string>

namespace Engine::Render {

// A particle setting that is one constant, or a value picked between two constants per particle.
// Values are double: lifetimes and rates are times, kept exact under stepped frames.
struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants };

    MinMaxCurve() = default;
    MinMaxCurve(double constant_) // implicit: a plain number is a constant
        : constantMin(constant_)
        , constantMax(constant_) {}
    MinMaxCurve(double min, double max)
        : mode(Mode::TwoConstants)
        , constantMin(min)
        , constantMax(max) {}

    // The Constant-mode value (the upper one in TwoConstants mode).
    double constant() const { return constantMax; }
    void SetConstant(double value) {
        mode = Mode::Constant;
        constantMin = constantMax = value;
    }
    // `lerp` in 0..1 picks between the two constants.
    double Evaluate(float lerp) const {
        return mode == Mode::Constant ? constantMax : constantMin + (constantMax - constantMin) * lerp;
    }

    Mode mode = Mode::Constant;
    double constantMin = 0.0;
    double constantMax = 0.0;
};

// File form of MinMaxCurve fields in HALVO_FIELDS: a number for a constant, [min, max] for two constants.
// Anything else fails to read and leaves the value as it was.
bool ReadJsonValue(const Runtime::Json& in, MinMaxCurve& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const MinMaxCurve& value);

} // namespace Engine::Render
